#pragma once
// `MovementTypeBase`: the shape of one flight of the fly-to-target tweens (see
// ReceivingAnimation.h for the folder). A flight's pace is fixed at its start:
// progress grows by Speed / (straight-line distance at the start) per second, so
// every flight takes about Distance / Speed seconds whatever the curve's length and
// however far the target moves. At progress 1 every shape returns the target itself.
//
// One instance belongs to one flight record and is never shared between flights that
// run at the same time.

#include "engine/math/Vector3.h"

namespace Rampart::Core::FlyTweens {

class MovementTypeBase {
public:
    virtual ~MovementTypeBase() = default;

    // Units per second; every flight start overwrites it with the owner's speed.
    float Speed = 5.0f;
    Engine::Vector3 InitialPosition;
    // Straight-line distance from the start to the target at the start.
    float Distance = 0.0f;
    // Progress per second. 0 for a flight that starts on its target.
    float StepScale = 0.0f;
    // In [0, 1].
    float Progress = 0.0f;

    // Starts a flight. A flight that starts on its target (distance 0) begins at
    // progress 1, so it lands on its first step even in a frame of no time.
    void Init(Engine::Vector3 initialPosition, Engine::Vector3 targetPosition);

    virtual void OnInit() {}
    // The point at the flight's progress after `delta` more seconds, toward
    // `targetPosition` as it is now.
    virtual Engine::Vector3 NextPosition(Engine::Vector3 targetPosition, float delta) = 0;

protected:
    // Moves Progress on by StepScale × delta, up to 1. A step that is not a positive
    // number (a paused frame, a negative or broken speed) leaves it where it is, so a
    // paused flight waits instead of computing 0 × infinity.
    void Advance(float delta);
};

} // namespace Rampart::Core::FlyTweens
