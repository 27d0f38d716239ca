#pragma once
// `CameraRotator`: turns the rig about the vertical axis to face a point.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

#include <string>

namespace Rampart::App::Cameras {

class CameraRotator : public Engine::Behaviour {
public:
    // A turn takes the frame's delta time times this, in seconds.
    float _speed = 10.0f;
    Engine::Ease _ease = Engine::Ease::OutQuad;

    // Turns to the yaw that faces `targetPoint` (a world point), keeping the pitch and
    // roll. Nothing happens when it already faces it, or when the point is where the
    // rotator stands (there is no direction to face).
    void RotateTowards(Engine::Vector3 targetPoint);

    // The yaw, degrees 0..360, that looks from `from` toward `to`.
    static float YawTowards(Engine::Vector3 from, Engine::Vector3 to);

    std::string TypeName() const override { return "CameraRotator"; }

private:
    // The last turn started and where it was going. A tween started in a frame first
    // steps in the next one, after that frame's updates: a turn asked for every frame
    // would be replaced before it ever moved, so the step it would have taken is taken
    // by hand before it is replaced.
    Engine::Tween _turn;
    Engine::Vector3 _turnTo;
};

} // namespace Rampart::App::Cameras
