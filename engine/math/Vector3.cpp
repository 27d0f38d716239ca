#include "engine/math/Vector3.h"

#include "engine/time/Time.h"

namespace Engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 directionA = a / lengthA;
    Vector3 directionB = b / lengthB;
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    if (cosine > 0.9999f) {
        // Nearly the same direction: the turn is too small to define an axis.
        return LerpUnclamped(directionA, directionB, t).Normalized() * length;
    }

    Vector3 axis;
    if (cosine < -0.9999f) {
        // Opposite directions: any axis perpendicular to a turns it into b.
        axis = Cross(directionA, Right());
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Cross(directionA, Up());
        }
        axis.Normalize();
    } else {
        axis = Cross(directionA, directionB).Normalized();
    }
    // Rodrigues' rotation of directionA about an axis perpendicular to it.
    float angle = std::acos(cosine) * t;
    Vector3 direction = directionA * std::cos(angle) + Cross(axis, directionA) * std::sin(angle);
    return direction * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float decay = Mathf::SpringDecay(omega * deltaTime);

    // A target farther than the spring would cover at maxSpeed is pulled in along the
    // line to it, so the spring's speed settles at maxSpeed instead of growing with
    // the distance.
    Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Past the target along the way to it: land on it and stop there.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Zero();
    }
    return output;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

} // namespace Engine
