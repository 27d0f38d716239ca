#pragma once
// `PathCurve`: the line a path tween moves along, through a list of points, walked
// at an even pace: progress p is the point at p × the curve's length from the start.
// Straight segments (`PathType::Linear`) or a Catmull-Rom curve through every point
// (`PathType::CatmullRom`, the end points doubled), measured with `resolution`
// samples per segment.
//
// A tween keeps one and refills it at each start, reusing its storage.

#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

enum class PathType : uint8_t { Linear = 0, CatmullRom = 1 };

class PathCurve {
public:
    // The curve from `start` through `points`. A first point within a millimetre of
    // `start` is not repeated. `resolution` below 1 counts as 1.
    void Assign(Vector3 start, std::span<const Vector3> points, PathType type, int resolution);
    void Clear();

    // The point at progress p (clamped to [0, 1]); the start for an empty curve.
    Vector3 At(float progress) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

private:
    // The point at parameter u in [0, 1] of segment `segment` (between points
    // segment and segment + 1).
    Vector3 OnSegment(int segment, float u) const;

    std::vector<Vector3> _points;
    // Length from the start to each sample: segments × resolution + 1 entries.
    std::vector<float> _lengths;
    PathType _type = PathType::Linear;
    int _resolution = 1;
};

} // namespace Engine
