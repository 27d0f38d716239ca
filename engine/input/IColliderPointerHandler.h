#pragma once
// `IColliderPointerHandler`: a component that hears the primary pointer (mouse button
// 0) on its object's collider. ColliderPointerEvents calls it: `OnColliderPointerDown`
// in the frame the pointer is pressed over the collider (the nearest one the main
// camera's ray through the pointer hits), `OnColliderPointerHeld` in every later frame
// while that press lasts, wherever the pointer has moved, and `OnColliderPointerUp` in
// the frame it is released. Only enabled components on active objects are called.

namespace Engine {

class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;
    virtual void OnColliderPointerDown() {}
    virtual void OnColliderPointerHeld() {}
    virtual void OnColliderPointerUp() {}
};

} // namespace Engine
