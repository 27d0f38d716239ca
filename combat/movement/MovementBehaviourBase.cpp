/*
 * Computes the frame's step and turn for movers that head for a point. StepTowards returns the way
 * it went, which callers feed to TurnTowards, so a mover already on its point gets zero and keeps
 * its facing.
 */
#include "combat/movement/MovementBehaviourBase.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Rampart::Combat::Movement {

Engine::Vector3 MovementBehaviourBase::StepTowards(Engine::Vector3 target) {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    // Taken before the move: on the step that lands on the target, the difference afterwards would
    // be zero and leave no direction to turn to.
    const Engine::Vector3 direction = (target - position).Normalized();
    transform.SetPosition(
        Engine::Vector3::MoveTowards(position, target, Speed() * Engine::Time::DeltaTime()));
    return direction;
}

void MovementBehaviourBase::TurnTowards(Engine::Vector3 direction, float degreesPerSecond) {
    if (direction == Engine::Vector3::Zero()) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetRotation(Engine::Quaternion::RotateTowards(transform.Rotation(),
                                                            Engine::Quaternion::LookRotation(direction),
                                                            degreesPerSecond * Engine::Time::DeltaTime()));
}

} // namespace Rampart::Combat::Movement
