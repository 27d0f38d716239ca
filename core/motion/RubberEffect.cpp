/*
 * Makes a bone trail its animated pose by blending from the pose shown last frame toward the one
 * the animation has just set. Awake seeds the stored pose so that the first blend has a starting
 * point.
 */
#include "core/motion/RubberEffect.h"

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Rampart::Core::Motion {

void RubberEffect::Awake() {
    oldBoneWorldPosition = GetTransform().Position();
    oldBoneWorldRotation = GetTransform().Rotation();
}

void RubberEffect::LateUpdate() {
    Engine::Transform& transform = GetTransform();
    animatedBoneWorldPosition = transform.Position();
    animatedBoneWorldRotation = transform.Rotation();

    float delta = Engine::Time::DeltaTime();
    // With bounceFactor 20 and a 0.02 s frame the blend weight is 0.4.
    goalPosition =
        Engine::Vector3::Slerp(oldBoneWorldPosition, animatedBoneWorldPosition, delta * bounceFactor);
    goalRotation =
        Engine::Quaternion::Slerp(oldBoneWorldRotation, animatedBoneWorldRotation, delta * wobbleFactor);

    // Stepping from the animated pose toward the goal, not the other way round, is what caps the
    // lag.
    transform.SetRotation(
        Engine::Quaternion::RotateTowards(animatedBoneWorldRotation, goalRotation, maxRotationDegrees));
    transform.SetPosition(
        Engine::Vector3::MoveTowards(animatedBoneWorldPosition, goalPosition, maxTranslation));

    // Saved after the limits, so the next frame blends from the pose really shown.
    oldBoneWorldPosition = transform.Position();
    oldBoneWorldRotation = transform.Rotation();
}

} // namespace Rampart::Core::Motion
