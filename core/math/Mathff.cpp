/*
 * Computes the game's scalar easing, snapping, geometry and angle helpers. Results depend on the
 * arguments alone, except for the random direction and the CalculateVelocity overload that reads
 * the engine's gravity. Clamped interpolations settle the out-of-range cases first and pass the
 * rest to their unclamped forms, and the vector and quaternion RoundTo both snap through the float
 * one. No state is kept between calls, so they can be made in any order.
 */
#include "core/math/Mathff.h"

#include "core/math/RandomVectors.h"
#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/Physics.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace Rampart::Core::Math {

using Engine::Mathf;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float HalfPi = Mathf::Pi * 0.5f;

} // namespace

float Mathff::GetPointQuadratic(float t, float p0, float p1, float p2) {
    t = Mathf::Clamp01(t);
    float u = 1.0f - t;
    // The three weights sum to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so the points 0, 10, 0
    // give 5.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

float Mathff::GetPointCubic(float t, float p0, float p1, float p2, float p3) {
    t = Mathf::Clamp01(t);
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

float Mathff::GaussFalloff(float distance, float inRadius) {
    if (!(inRadius > 0.0f)) {
        // Nothing lies within a radius of 0; the ratio below would be infinite or NaN.
        return 0.0f;
    }
    float ratio = Mathf::Abs(distance) / inRadius;
    // The extra 0.01 in the exponent keeps the peak a little under 1: about 0.94 at the centre,
    // and about 0.003 at a distance equal to inRadius.
    return Mathf::Clamp01(std::pow(360.0f, -std::pow(ratio, 2.5f) - 0.01f));
}

bool Mathff::Approximately(float a, float other) {
    // The relative term scales with the larger value: 1000 and 1000.0005 are equal because the
    // tolerance there is 0.001. The absolute term is what lets two zeros pass the strict
    // comparison.
    return Mathf::Abs(other - a) <
           Mathf::Max(1e-6f * Mathf::Max(Mathf::Abs(a), Mathf::Abs(other)), 8.0f * EPS);
}

float Mathff::Normalize(float value, float min, float max) {
    return max != min ? (value - min) / (max - min) : 0.0f;
}

float Mathff::Lerp(float from, float to, float value) {
    if (value < 0.0f) {
        return from;
    }
    if (value > 1.0f) {
        return to;
    }
    return from + (to - from) * value;
}

float Mathff::InverseLerp(float from, float to, float value) {
    // The two branches keep the clamping right for rising and falling ranges. From 10 to 0, a
    // value of 12 gives 0, -1 gives 1, and 4 gives (4 - 10) / (0 - 10) = 0.6.
    if (from < to) {
        if (value < from) {
            return 0.0f;
        }
        if (value > to) {
            return 1.0f;
        }
    } else {
        if (value < to) {
            return 1.0f;
        }
        if (value > from) {
            return 0.0f;
        }
    }
    return InverseLerpUnclamped(from, to, value);
}

float Mathff::InverseLerpUnclamped(float from, float to, float value) {
    return to != from ? (value - from) / (to - from) : 0.0f;
}

float Mathff::SmoothStep(float from, float to, float value) {
    if (value < 0.0f) {
        return from;
    }
    if (value > 1.0f) {
        return to;
    }
    return SmoothStepUnclamped(from, to, value);
}

float Mathff::SmoothStepUnclamped(float from, float to, float value) {
    // The curve has zero slope at 0 and 1, which softens both ends: 0.25 gives 0.15625. Beyond
    // that range it turns back, so 2 gives -4.
    float s = value * value * (3.0f - 2.0f * value);
    return s * to + (1.0f - s) * from;
}

float Mathff::SuperLerp(float from, float to, float from2, float to2, float value) {
    // The bounds are sorted because from2 may be larger than to2. Mapping 15 from the range 10..0
    // onto 0..100 clamps it to 10 and gives 0, while 4 gives 60.
    float clamped = Mathf::Clamp(value, Mathf::Min(from2, to2), Mathf::Max(from2, to2));
    return SuperLerpUnclamped(from, to, from2, to2, clamped);
}

float Mathff::SuperLerpUnclamped(float from, float to, float from2, float to2, float value) {
    if (to2 == from2) {
        return from;
    }
    return from + (to - from) * (value - from2) / (to2 - from2);
}

float Mathff::Hermite(float start, float end, float value) {
    return start + (end - start) * Mathf::Clamp01(value * value * (3.0f - 2.0f * value));
}

float Mathff::Sinerp(float start, float end, float value) {
    // Fast at the start and slow near the end: a value of 0.5 is already about 0.71 of the way.
    return start + (end - start) * Mathf::Clamp01(std::sin(value * HalfPi));
}

float Mathff::Coserp(float start, float end, float value) {
    // The reverse of Sinerp, slow at the start: a value of 0.5 is about 0.29 of the way.
    return start + (end - start) * Mathf::Clamp01(1.0f - std::cos(value * HalfPi));
}

float Mathff::Berp(float start, float end, float value) {
    float v = Mathf::Clamp01(value);
    // The sine term vanishes at v = 0 and its factor (1 - v) vanishes at v = 1, so the curve meets
    // both ends. The clamp above keeps the base of pow from going negative.
    float shape = (v + std::pow(1.0f - v, 2.2f) * std::sin(v * Mathf::Pi * (0.2f + 2.5f * v * v * v))) *
                  (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * shape;
}

float Mathff::Bounce(float x) {
    // The factor (1 - x) shrinks the swings as x nears 1, where the result is 0, and Abs folds the
    // negative half-waves upward.
    return Mathf::Abs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x));
}

float Mathff::Clerp(float start, float end, float value) {
    float diff = end - start;
    // A difference beyond half a turn means the short way crosses the seam. From 350 to 10 the
    // path is 350 + 20 * value, so the end is 370: the result is not wrapped back into 0..360.
    if (diff < -180.0f) {
        return start + (360.0f - start + end) * value;
    }
    if (diff > 180.0f) {
        return start - (360.0f - end + start) * value;
    }
    return start + diff * value;
}

float Mathff::RoundTo(float value, float nearest) {
    if (nearest == 0.0f) {
        return value;
    }
    // nearbyint follows the current rounding mode, by default halves to even: 12.5 snapped to 5 is
    // 2.5 steps, which becomes 2 and gives 10.
    return std::nearbyint(value / nearest) * nearest;
}

float Mathff::RoundUpTo(float value, float nearest) {
    if (nearest == 0.0f) {
        return value;
    }
    // Up means toward positive infinity, also for negative values: with a nearest of 5, 11 gives
    // 15 and -11 gives -10.
    return std::ceil(value / nearest) * nearest;
}

Vector3 Mathff::FindPointInLineAtDistance(Vector3 a, Vector3 b, float newDistance) {
    float length = (b - a).Magnitude();
    if (length == 0.0f) {
        return a;
    }
    // The distance is measured from a and is not limited to the segment: 6 along a line of length
    // 4 lands 2 past b, and a negative distance lands behind a.
    return a + (b - a) * (newDistance / length);
}

Vector2 Mathff::FindPointInLineAtDistance(Vector2 a, Vector2 b, float newDistance) {
    float length = (b - a).Magnitude();
    if (length == 0.0f) {
        return a;
    }
    return a + (b - a) * (newDistance / length);
}

bool Mathff::IsPointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
    float d1 = Sing(pt, v1, v2);
    float d2 = Sing(pt, v2, v3);
    float d3 = Sing(pt, v3, v1);
    bool hasNegative = d1 < 0.0f || d2 < 0.0f || d3 < 0.0f;
    bool hasPositive = d1 > 0.0f || d2 > 0.0f || d3 > 0.0f;
    // The point is outside when it lies on different sides of two edges. Zeros count for neither
    // sign, and accepting all-negative as well as all-positive makes the corner order irrelevant.
    return !(hasNegative && hasPositive);
}

Vector2 Mathff::Lerp(Vector2 v1, Vector2 v2, float value) {
    if (value > 1.0f) {
        return v2;
    }
    if (value < 0.0f) {
        return v1;
    }
    return v1 + (v2 - v1) * value;
}

Vector3 Mathff::Sinerp(Vector3 from, Vector3 to, float value) {
    return from + (to - from) * Mathf::Clamp01(std::sin(value * HalfPi));
}

Vector3 Mathff::Center(std::span<const Vector3> points) {
    if (points.empty()) {
        return Vector3::Zero();
    }
    Vector3 sum;
    for (Vector3 point : points) {
        sum += point;
    }
    return sum / static_cast<float>(points.size());
}

Vector3 Mathff::Abs(Vector3 v) {
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
}

bool Mathff::IsNaN(Vector3 v) {
    return std::isnan(v.x * v.y * v.z);
}

Vector3 Mathff::ResetRotationAxis(Vector3 dir, Vector3 axis) {
    return {dir.x * (1.0f - axis.x), dir.y * (1.0f - axis.y), dir.z * (1.0f - axis.z)};
}

Vector3 Mathff::ProjectOntoPlane(Vector3 v, Vector3 planeNormal) {
    float sqrLength = Vector3::Dot(planeNormal, planeNormal);
    if (sqrLength < EPS) {
        return v;
    }
    // Dividing by the squared length lets the normal have any length: (1, 5, 0) with normal (0, 2,
    // 0) loses (0, 2, 0) * 2.5 and becomes (1, 0, 0).
    return v - planeNormal * (Vector3::Dot(v, planeNormal) / sqrLength);
}

Vector3 Mathff::NearestPoint(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    Vector3 direction = (lineEnd - lineStart).Normalized();
    float sqrLength = Vector3::Dot(direction, direction);
    if (sqrLength == 0.0f) {
        return lineStart;
    }
    return lineStart + direction * (Vector3::Dot(point - lineStart, direction) / sqrLength);
}

Vector3 Mathff::NearestPointStrict(Vector3 lineStart, Vector3 lineEnd, Vector3 point) {
    Vector3 direction = (lineEnd - lineStart).Normalized();
    float sqrLength = Vector3::Dot(direction, direction);
    if (sqrLength == 0.0f) {
        return lineStart;
    }
    float along = Vector3::Dot(point - lineStart, direction) / sqrLength;
    // The direction has unit length, so along is a distance and its upper limit is the segment's
    // length. On a segment from x = 0 to x = 10, a point at x = 12 gives the end at 10.
    return lineStart + direction * Mathf::Clamp(along, 0.0f, (lineEnd - lineStart).Magnitude());
}

Vector2 Mathff::NearestPointStrict(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
    Vector2 direction = (lineEnd - lineStart).Normalized();
    float sqrLength = Vector2::Dot(direction, direction);
    if (sqrLength == 0.0f) {
        return lineStart;
    }
    float along = Vector2::Dot(point - lineStart, direction) / sqrLength;
    return lineStart + direction * Mathf::Clamp(along, 0.0f, (lineEnd - lineStart).Magnitude());
}

float Mathff::SqrLineDistance(Vector3 point, Vector3 lineP1, Vector3 lineP2, int& closestPoint) {
    Vector3 segment = lineP2 - lineP1;
    // The segment is not normalised, so along is compared with the squared length and no root is
    // needed. For (0, 0, 0) to (10, 0, 0) and the point (4, 3, 0), along is 40 of 100, the nearest
    // point is (4, 0, 0) and the result is 9. Equal end points give 0 and leave by the first
    // branch, before the division below.
    float along = Vector3::Dot(point - lineP1, segment);
    if (along <= 0.0f) {
        closestPoint = 1;
        return SqrDistance(point, lineP1);
    }
    float sqrLength = Vector3::Dot(segment, segment);
    if (along >= sqrLength) {
        closestPoint = 2;
        return SqrDistance(point, lineP2);
    }
    closestPoint = 4;
    return SqrDistance(point, lineP1 + segment * (along / sqrLength));
}

float Mathff::AngleAroundAxis(Vector3 direction1, Vector3 direction2, Vector3 axis) {
    // Projecting both directions first removes their parts along the axis, so tilt toward it does
    // not affect the angle.
    Vector3 d1 = ProjectOntoPlane(direction1, axis);
    Vector3 d2 = ProjectOntoPlane(direction2, axis);
    return Vector3::SignedAngle(d1, d2, axis);
}

Vector3 Mathff::RandomDirection(float spread, Vector3 forward) {
    return Vector3::Slerp(forward, RandomVectors::OnUnitSphere(), spread);
}

bool Mathff::CalculateLineLineIntersection(Vector3 line1Point1, Vector3 line1Point2, Vector3 line2Point1,
                                           Vector3 line2Point2, Vector3& resultSegmentPoint1,
                                           Vector3& resultSegmentPoint2) {
    // Cleared first, so that both early returns leave zero outputs.
    resultSegmentPoint1 = Vector3::Zero();
    resultSegmentPoint2 = Vector3::Zero();
    Vector3 a = line1Point2 - line1Point1;
    Vector3 b = line2Point2 - line2Point1;
    float dAA = Vector3::Dot(a, a);
    float dBB = Vector3::Dot(b, b);
    if (dAA < EPS || dBB < EPS) {
        return false;
    }
    Vector3 c = line1Point1 - line2Point1;
    float dCB = Vector3::Dot(c, b);
    float dBA = Vector3::Dot(b, a);
    float dCA = Vector3::Dot(c, a);
    float denominator = dAA * dBB - dBA * dBA;
    // The denominator is |A|²|B|² sin² of the angle between the lines; parallel lines
    // computed in floats leave rounding noise of about FLT_EPSILON times |A|²|B|² there,
    // which would put the "closest" points far away.
    if (Mathf::Abs(denominator) < EPS || Mathf::Abs(denominator) <= FLT_EPSILON * dAA * dBB) {
        return false;
    }
    // The joining segment must be perpendicular to both lines, which gives ta, and tb follows from
    // it. For the x axis and the line from (2, -1, 3) to (2, 0, 3), ta is 2 and tb is 1, giving
    // (2, 0, 0) and (2, 0, 3).
    float ta = (dCB * dBA - dCA * dBB) / denominator;
    float tb = (dCB + dBA * ta) / dBB;
    resultSegmentPoint1 = line1Point1 + a * ta;
    resultSegmentPoint2 = line2Point1 + b * tb;
    return true;
}

Vector3 Mathff::CalculateVelocity(Vector3 from, Vector3 to, float angle) {
    if (!Engine::Runtime::HasCurrent()) {
        Engine::ContractFailed(
            "Mathff::CalculateVelocity refused: no engine is running to give the gravity; construct an "
            "Engine::Runtime first or pass the gravity");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan};
    }
    return CalculateVelocity(from, to, angle, Engine::Physics::Gravity());
}

Vector3 Mathff::CalculateVelocity(Vector3 from, Vector3 to, float angle, Vector3 gravity) {
    float radians = angle * Mathf::Deg2Rad;
    float t = std::tan(radians);
    float s = std::sin(2.0f * radians);
    float g = gravity.Magnitude();
    float dx = to.x - from.x;
    float dz = to.z - from.z;
    float dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dz * dz);
    // A rise of d * tan(angle) over a horizontal run of d gives the direction its elevation.
    Vector3 direction = Vector3(dx, d * t, dz).Normalized();
    // For a target at the same height the dy term drops out: 10 units at 45 degrees under a
    // gravity of 9.81 need sqrt(98.1), about 9.9.
    float speed = std::sqrt((d + dy / t) * g / s);
    return direction * speed;
}

float Mathff::GetAngleFromVectorFloat(Vector3 direction) {
    Vector3 unit = direction.Normalized();
    float degrees = std::atan2(unit.y, unit.x) * Mathf::Rad2Deg;
    // atan2 answers between -180 and 180, so (0, -1, 0) gives -90 and becomes 270. A tiny negative
    // angle plus 360 can round to exactly 360, which the return turns into 0 to keep the range
    // half open.
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees >= 360.0f ? 0.0f : degrees;
}

Vector3 Mathff::GetVectorFromAngle(float angle) {
    // The quarter turn makes 0 give (0, 0, 1) and 90 give (-1, 0, 0), within rounding.
    float radians = (angle + 90.0f) * Mathf::Deg2Rad;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

Vector3 Mathff::GetVectorFromAngleInt(int angle) {
    float radians = static_cast<float>(angle) * Mathf::Deg2Rad;
    return {std::cos(radians), 0.0f, std::sin(radians)};
}

Vector3 Mathff::RoundTo(Vector3 v, float nearest) {
    return {RoundTo(v.x, nearest), RoundTo(v.y, nearest), RoundTo(v.z, nearest)};
}

Quaternion Mathff::RoundTo(Quaternion q, float nearestDegree) {
    // For a unit quaternion a is half the sine of the pitch. The limits below scale with n, the
    // squared length, so the pole test does not depend on the quaternion's length.
    float a = q.x * q.w - q.y * q.z;
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    float pitch;
    float yaw;
    float roll;
    // Beyond about 87.4 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart, so yaw takes the whole turn and roll is set to 0. The next branch mirrors
    // this for the opposite pole.
    if (a > 0.4995f * n) {
        pitch = HalfPi;
        yaw = 2.0f * std::atan2(q.y, q.x);
        roll = 0.0f;
    } else if (a < -0.4995f * n) {
        pitch = -HalfPi;
        yaw = -2.0f * std::atan2(q.y, q.x);
        roll = 0.0f;
    } else {
        // Clamped: a quaternion a little off unit length would push asin past its domain.
        pitch = std::asin(Mathf::Clamp(2.0f * a, -1.0f, 1.0f));
        yaw = std::atan2(2.0f * q.w * q.y + 2.0f * q.x * q.z, 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        roll = std::atan2(2.0f * q.w * q.z + 2.0f * q.x * q.y, 1.0f - 2.0f * (q.z * q.z + q.x * q.x));
    }
    auto snap = [nearestDegree](float radians) {
        // Near the poles yaw is twice an atan2 result and can pass a half turn; fmod keeps it
        // within one full turn, with its sign. One radian is about 57.3 degrees and snaps to 45
        // for a step of 45.
        return RoundTo(std::fmod(radians * Mathf::Rad2Deg, 360.0f), nearestDegree);
    };
    return Quaternion::Euler(snap(pitch), snap(yaw), snap(roll));
}

} // namespace Rampart::Core::Math
