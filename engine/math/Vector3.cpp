#include "engine/math/Vector3.h"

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

} // namespace Engine
