#pragma once
// `OnScreenJoystick`: a floating stick driven by the primary pointer. A press anywhere
// puts the stick's centre under the pointer; while it is held, the stick leans toward
// the pointer, fully over at `Radius` pixels from the centre; the release lets it go
// back to rest. Game code reads `Direction()` (each axis in -1..1, length at most 1).

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Engine {

class OnScreenJoystick : public Behaviour {
public:
    // Screen pixels from the centre at which the stick is fully over; above 0.
    float Radius = 150.0f;

    Vector2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool IsHeld() const { return _held; }
    // Where the current press put the centre; meaningful while IsHeld.
    Vector2 Centre() const { return _centre; }

    void Update() override;
    void OnDisable() override;

    std::string TypeName() const override { return "OnScreenJoystick"; }

private:
    Vector2 _direction;
    Vector2 _centre;
    bool _held = false;
};

} // namespace Engine
