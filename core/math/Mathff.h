#pragma once
// Core math: `Mathff`, the game's float and vector math (Bezier points, easing,
// interpolation, snapping to multiples, distances, line and plane projections, the
// closest points of two lines, a ballistic launch velocity, angle conversions), and
// random directions (RandomVectors.h). Stateless; uses the engine's math, its chance
// for the random direction and its physics for the world's gravity. Angles in degrees
// unless a function says otherwise.
//
// A zero denominator never yields NaN or a crash: a range with equal ends maps to its
// start (0 for the inverse interpolations), snapping to a multiple of 0 leaves the
// value as it is, and a line with equal end points stands for its start point.
// NaN appears only where it is the answer (CalculateVelocity of an unreachable target).

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>

namespace Rampart::Core::Math {

class Mathff {
public:
    // The smallest positive float, as the phone engine's epsilon.
    static constexpr float EPS = Engine::Mathf::Epsilon;

    // Bezier points with t clamped to [0, 1].
    static float GetPointQuadratic(float t, float p0, float p1, float p2);
    static float GetPointCubic(float t, float p0, float p1, float p2, float p3);
    // 1 near the centre falling to 0 past inRadius; 0 for an inRadius of 0 or less.
    static float GaussFalloff(float distance, float inRadius);

    // Equal up to float rounding (relative 1e-6, absolute 8 × EPS).
    static bool Approximately(float a, float other);
    static bool Approximately(float x, float other, float delta) {
        return Engine::Mathf::Abs(x - other) < delta;
    }
    static bool Approx(float val, float about, float range) {
        return Engine::Mathf::Abs(val - about) < range;
    }
    // (value - min) / (max - min), unclamped; 0 when min == max.
    static float Normalize(float value, float min, float max);
    // min < value < max.
    static bool IsContain(float value, float min, float max) { return min < value && value < max; }

    static float Lerp(float from, float to, float value);
    static float LerpUnclamped(float from, float to, float value) {
        return to * value + (1.0f - value) * from;
    }
    // 0 at from, 1 at to, clamped, in either direction; 0 when from == to.
    static float InverseLerp(float from, float to, float value);
    static float InverseLerpUnclamped(float from, float to, float value);
    static float SmoothStep(float from, float to, float value);
    static float SmoothStepUnclamped(float from, float to, float value);
    // Maps value from the range [from2, to2] (clamped into it) onto [from, to]; from when
    // from2 == to2.
    static float SuperLerp(float from, float to, float from2, float to2, float value);
    static float SuperLerpUnclamped(float from, float to, float from2, float to2, float value);
    static float Hermite(float start, float end, float value);
    static float Sinerp(float start, float end, float value);
    static float Coserp(float start, float end, float value);
    // Overshoots the end and settles back.
    static float Berp(float start, float end, float value);
    static float Bounce(float x);
    // Lerp of angles in degrees across the 0/360 seam.
    static float Clerp(float start, float end, float value);
    // value snapped to the nearest multiple of `nearest` (halves to the even multiple),
    // or up to the next one; value itself for a nearest of 0.
    static float RoundTo(float value, float nearest);
    static float RoundUpTo(float value, float nearest);

    static Engine::Vector3 FindPointInLineAtDistance(Engine::Vector3 a, Engine::Vector3 b, float newDistance);
    static Engine::Vector2 FindPointInLineAtDistance(Engine::Vector2 a, Engine::Vector2 b, float newDistance);
    static Engine::Vector3 FindPointInLineAtPercent(Engine::Vector3 a, Engine::Vector3 b,
                                                    float percentValue) {
        return a + (b - a) * percentValue;
    }
    static Engine::Vector2 FindPointInLineAtPercent(Engine::Vector2 a, Engine::Vector2 b,
                                                    float percentValue) {
        return a + (b - a) * percentValue;
    }
    // Twice the signed area of the triangle (p1, p2, p3).
    static float Sing(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    }
    // Points on an edge or a corner count as inside.
    static bool IsPointInTriangle(Engine::Vector2 pt, Engine::Vector2 v1, Engine::Vector2 v2,
                                  Engine::Vector2 v3);
    static Engine::Vector2 Lerp(Engine::Vector2 v1, Engine::Vector2 v2, float value);
    static Engine::Vector3 Sinerp(Engine::Vector3 from, Engine::Vector3 to, float value);
    static float SqrDistance(Engine::Vector3 first, Engine::Vector3 second) {
        return (first - second).SqrMagnitude();
    }
    static Engine::Vector3 MidPoint(Engine::Vector3 first, Engine::Vector3 second) {
        return (first + second) * 0.5f;
    }
    static Engine::Vector3 Center(Engine::Vector3 vec1, Engine::Vector3 vec2) { return (vec1 + vec2) * 0.5f; }
    // The mean of the points; the zero vector for none.
    static Engine::Vector3 Center(std::span<const Engine::Vector3> points);
    static float DistanceX(Engine::Vector3 curVec, Engine::Vector3 toVec) {
        return Engine::Mathf::Abs(toVec.x - curVec.x);
    }
    static float DistanceY(Engine::Vector3 curVec, Engine::Vector3 toVec) {
        return Engine::Mathf::Abs(toVec.y - curVec.y);
    }
    static float DistanceZ(Engine::Vector3 curVec, Engine::Vector3 toVec) {
        return Engine::Mathf::Abs(toVec.z - curVec.z);
    }
    static Engine::Vector3 Abs(Engine::Vector3 v);
    // True when x·y·z is not a number: a NaN component, or an infinite one beside a zero.
    static bool IsNaN(Engine::Vector3 v);
    // dir · (1 - axis) per component: axis (0, 1, 0) removes the y component.
    static Engine::Vector3 ResetRotationAxis(Engine::Vector3 dir, Engine::Vector3 axis);
    // (vec3 - vec1) × (vec2 - vec1), not normalised.
    static Engine::Vector3 Vector3Normal(Engine::Vector3 vec1, Engine::Vector3 vec2, Engine::Vector3 vec3) {
        return Engine::Vector3::Cross(vec3 - vec1, vec2 - vec1);
    }
    static Engine::Vector3 ProjectOntoPlane(Engine::Vector3 v, Engine::Vector3 planeNormal);
    // The point of the infinite line nearest to `point`; lineStart for a line of no length.
    static Engine::Vector3 NearestPoint(Engine::Vector3 lineStart, Engine::Vector3 lineEnd,
                                        Engine::Vector3 point);
    // The point of the segment nearest to `point`; lineStart for a segment of no length.
    static Engine::Vector3 NearestPointStrict(Engine::Vector3 lineStart, Engine::Vector3 lineEnd,
                                              Engine::Vector3 point);
    static Engine::Vector2 NearestPointStrict(Engine::Vector2 point, Engine::Vector2 lineStart,
                                              Engine::Vector2 lineEnd);
    // Squared distance from point to the segment; closestPoint is 1 when the nearest
    // point is lineP1, 2 when it is lineP2, 4 when it lies between.
    static float SqrLineDistance(Engine::Vector3 point, Engine::Vector3 lineP1, Engine::Vector3 lineP2,
                                 int& closestPoint);
    // The signed angle between the two directions projected onto the plane of `axis`.
    static float AngleAroundAxis(Engine::Vector3 direction1, Engine::Vector3 direction2,
                                 Engine::Vector3 axis);
    // forward turned toward a uniformly random direction by spread (0: forward, 1: fully
    // random). Draws as RandomVectors::OnUnitSphere.
    static Engine::Vector3 RandomDirection(float spread, Engine::Vector3 forward);
    // The closest points of two infinite lines, each given by two points. False (both
    // outputs zero) for a line of no length or lines that are parallel within rounding.
    static bool CalculateLineLineIntersection(Engine::Vector3 line1Point1, Engine::Vector3 line1Point2,
                                              Engine::Vector3 line2Point1, Engine::Vector3 line2Point2,
                                              Engine::Vector3& resultSegmentPoint1,
                                              Engine::Vector3& resultSegmentPoint2);
    // The launch velocity that reaches `to` from `from` at an elevation of `angle`
    // degrees under the running engine's gravity (Physics::Gravity()). An unreachable
    // target gives NaN components: test with IsNaN. Without a running engine there is no
    // gravity to read: a broken contract, answered with NaN components too.
    static Engine::Vector3 CalculateVelocity(Engine::Vector3 from, Engine::Vector3 to, float angle);
    // The same under `gravity` (only its length counts), for callers that aim under
    // another pull than the world's.
    static Engine::Vector3 CalculateVelocity(Engine::Vector3 from, Engine::Vector3 to, float angle,
                                             Engine::Vector3 gravity);
    // The angle of the direction in the x-y plane, [0, 360).
    static float GetAngleFromVectorFloat(Engine::Vector3 direction);
    // (cos(angle + 90), 0, sin(angle + 90)): angle 0 is Forward.
    static Engine::Vector3 GetVectorFromAngle(float angle);
    // (cos(angle), 0, sin(angle)), without the quarter-turn offset of the float form.
    static Engine::Vector3 GetVectorFromAngleInt(int angle);
    static Engine::Vector3 RoundTo(Engine::Vector3 v, float nearest);
    // The rotation with each Euler angle snapped to a multiple of nearestDegree.
    static Engine::Quaternion RoundTo(Engine::Quaternion q, float nearestDegree);
};

} // namespace Rampart::Core::Math
