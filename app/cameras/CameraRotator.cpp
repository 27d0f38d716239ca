/*
 * Turns the transform to face a point by tweening its yaw. RotateTowards may be called every
 * frame: _turn and _turnTo remember the last turn, so one that has not advanced yet gets its first
 * step by hand before a new tween replaces it.
 */
#include "app/cameras/CameraRotator.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"

namespace Rampart::App::Cameras {

float CameraRotator::YawTowards(Engine::Vector3 from, Engine::Vector3 to) {
    return Engine::Quaternion::LookRotation(to - from).EulerAngles().y;
}

void CameraRotator::RotateTowards(Engine::Vector3 targetPoint) {
    Engine::Transform& transform = GetTransform();
    if (_turn.IsActive() && _turn.Elapsed() <= 0.0 && _speed > 0.0f) {
        // Its first step would have covered one frame of a turn lasting _speed frames.
        float share = Engine::EvaluateEase(_ease, Engine::Mathf::Clamp01(1.0f / _speed));
        // With _speed 10 the time share is 0.1, which OutQuad eases to 0.19 of the remaining turn.
        transform.SetRotation(Engine::Quaternion::SlerpUnclamped(transform.Rotation(),
                                                                 Engine::Quaternion::Euler(_turnTo), share));
    }
    Engine::Vector3 direction = targetPoint - transform.Position();
    // This is a squared length, so the limit is a distance of 0.000001.
    if (direction.SqrMagnitude() < 1e-12f) {
        return;
    }
    // Read after the step by hand, so pitch and roll carry on from the rotation just set.
    Engine::Vector3 current = transform.Rotation().EulerAngles();
    Engine::Vector3 wanted{current.x, YawTowards(transform.Position(), targetPoint), current.z};
    if ((wanted - current).Magnitude() < 1e-5f) {
        return;
    }
    Engine::Tweens::Kill(transform);
    _turn = Engine::Tweens::Rotate(transform, wanted, Engine::Time::DeltaTime() * _speed).SetEase(_ease);
    _turnTo = wanted;
}

} // namespace Rampart::App::Cameras
