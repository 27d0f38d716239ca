/*
 * Turns the object toward a target by one limited step per call. The target's position gives an
 * angle in the y-z plane, that angle replaces one Euler angle of the rotation captured in Awake,
 * and ForceLook moves the present rotation toward the result.
 */
#include "core/effects/LookAtTransform.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Rampart::Core::Effects {

Engine::Quaternion LookAtTransform::WantedRotation(Engine::Vector3 targetPosition) const {
    const Engine::Vector3 own = GetTransform().Position();
    // Measured from +z toward +y: a target level on the +z side gives 0, one straight above gives
    // 90.
    const float angle =
        std::atan2(targetPosition.y - own.y, targetPosition.z - own.z) * Engine::Mathf::Rad2Deg;
    const Engine::Vector3 start = _startingRotation.EulerAngles();
    switch (RotationAxis) {
    case Axis::X:
        return Engine::Quaternion::Euler(-angle, start.y, start.z);
    case Axis::Y:
        return Engine::Quaternion::Euler(start.x, -angle, start.z);
    case Axis::Z:
        return Engine::Quaternion::Euler(start.x, start.y, 90.0f - angle);
    case Axis::XInverse:
        return Engine::Quaternion::Euler(angle + 180.0f, start.y, start.z);
    }
    return GetTransform().Rotation();
}

void LookAtTransform::ForceLook() {
    const Engine::Transform* target = _target.Get();
    if (target == nullptr) {
        return;
    }
    Engine::Transform& own = GetTransform();
    const Engine::Quaternion present = own.Rotation();
    const Engine::Quaternion wanted = WantedRotation(target->Position());
    const float angle = Engine::Quaternion::Angle(present, wanted);
    // Avoids dividing by a zero angle below. The dot product is taken absolute because a
    // quaternion and its negative are the same rotation.
    if (angle == 0.0f || std::fabs(Engine::Quaternion::Dot(present, wanted)) > 0.999999f) {
        own.SetRotation(wanted);
        return;
    }
    const float step = Engine::Time::DeltaTime() * RotationSpeed;
    // At 360 degrees per second a 0.02 s frame allows 7.2 degrees; with 90 left the fraction is
    // 0.08. The cap at 1 prevents overshooting.
    own.SetRotation(Engine::Quaternion::Slerp(present, wanted, Engine::Mathf::Min(1.0f, step / angle)));
}

} // namespace Rampart::Core::Effects
