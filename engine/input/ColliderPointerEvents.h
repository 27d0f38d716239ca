#pragma once
// `ColliderPointerEvents`: delivers the primary pointer to colliders once per frame
// (IColliderPointerHandler.h). A press casts the main camera's ray through the pointer
// (Physics::Raycast with the default layers) and remembers the object of the collider
// it hits; that object, and only it, hears the held frames and the release, even when
// the pointer has left it. An object destroyed during its press hears nothing more.
// With no main camera a press hits nothing.
//
// One per running engine, made by `EnsureInstalled` (handler components call it when
// they wake) and run in the frame's input phase, before the fixed steps and Update, so
// a press is heard in the frame it happens. Allocates nothing per
// frame after the first press.

#include "engine/objects/Ref.h"

namespace Engine {

template <class T>
class PerRuntime;
class Runtime;
class SceneObject;

class ColliderPointerEvents {
public:
    // The current engine's dispatcher, made on the first call; null with no engine.
    static ColliderPointerEvents* EnsureInstalled();

    // The object of the press being followed; empty between presses.
    Ref<SceneObject> Pressed() const { return _pressed; }

    // One frame's delivery; the frame hook calls it.
    void RunFrame();

private:
    friend class PerRuntime<ColliderPointerEvents>;
    explicit ColliderPointerEvents(Runtime&) {}
    ~ColliderPointerEvents() = default;

    Ref<SceneObject> _pressed;
};

} // namespace Engine
