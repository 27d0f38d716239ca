/*
 * Turns the held primary pointer into a direction: a press fixes the centre, each later Update
 * measures the lean from it, and a release or disabling clears it.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/input/Input.h"
#include "engine/log/Contract.h"

namespace Engine {

void OnScreenJoystick::Update() {
    if (Input::GetMouseButtonDown(0)) {
        _held = true;
        _centre = Input::MousePosition();
    }
    if (!Input::GetMouseButton(0)) {
        _held = false;
        _direction = Vector2::Zero();
        return;
    }
    if (!_held) {
        // Held since before this component was enabled: it never saw the press.
        return;
    }
    // Negated so that a NaN Radius is refused too.
    if (!(Radius > 0.0f)) {
        ContractFailed("OnScreenJoystick on '{0}': Radius {1} must be above 0; the stick stays at rest",
                       GetSceneObject().Name(), Radius);
        _direction = Vector2::Zero();
        return;
    }
    // With Radius 150, 75 pixels right gives (0.5, 0); 300 gives (2, 0), shortened to (1, 0).
    Vector2 lean = (Input::MousePosition() - _centre) / Radius;
    _direction = lean.SqrMagnitude() > 1.0f ? lean.Normalized() : lean;
}

void OnScreenJoystick::OnDisable() {
    _held = false;
    _direction = Vector2::Zero();
}

} // namespace Engine
