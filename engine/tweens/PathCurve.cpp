/*
 * Measures a path into a table of running lengths, then finds positions by distance along it.
 * `Assign` stores the points, type and resolution first, because `OnSegment` reads them while the
 * table is being filled. `At` searches the table and turns the index back into a segment and a
 * parameter, so both must agree on `_resolution` entries per segment.
 */
#include "engine/tweens/PathCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace Engine {

void PathCurve::Assign(Vector3 start, std::span<const Vector3> points, PathType type, int resolution) {
    _type = type;
    // One sample measures a straight segment exactly; the floor of 1 keeps the divisions by
    // `_resolution` valid.
    _resolution = type == PathType::Linear ? 1 : std::max(resolution, 1);
    _points.clear();
    _points.push_back(start);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0 && (points[0] - start).SqrMagnitude() < 1e-6f) {
            continue;
        }
        _points.push_back(points[i]);
    }

    _lengths.clear();
    _lengths.push_back(0.0f);
    const int segments = static_cast<int>(_points.size()) - 1;
    float length = 0.0f;
    for (int segment = 0; segment < segments; ++segment) {
        Vector3 previous = _points[static_cast<size_t>(segment)];
        for (int sample = 1; sample <= _resolution; ++sample) {
            Vector3 next = OnSegment(segment, static_cast<float>(sample) / static_cast<float>(_resolution));
            length += Vector3::Distance(previous, next);
            _lengths.push_back(length);
            previous = next;
        }
    }
}

void PathCurve::Clear() {
    _points.clear();
    _lengths.clear();
}

Vector3 PathCurve::At(float progress) const {
    if (_points.empty()) {
        return Vector3::Zero();
    }
    const float total = Length();
    // A lone point has a single length entry, so `_lengths.size() - 2` below would wrap round.
    if (_points.size() == 1 || total <= 0.0f) {
        return _points.front();
    }
    const float wanted = Mathf::Clamp01(progress) * total;
    // The last sample that starts at or before the wanted length.
    auto after = std::upper_bound(_lengths.begin(), _lengths.end(), wanted);
    // With lengths {0, 3, 7} and 7 wanted, the search returns the end and this gives 2; the cap at
    // `lastSample` makes it 1, with `within` at 1.
    size_t sample = static_cast<size_t>(std::max<std::ptrdiff_t>(after - _lengths.begin() - 1, 0));
    const size_t lastSample = _lengths.size() - 2;
    sample = std::min(sample, lastSample);
    const float sampleLength = _lengths[sample + 1] - _lengths[sample];
    const float within =
        sampleLength > 0.0f ? Mathf::Clamp01((wanted - _lengths[sample]) / sampleLength) : 0.0f;

    // Resolution 4, sample 6 and `within` 0.5 give 1.625: segment 1, u 0.625. At progress 1 the
    // cap below stays in the last segment with u 1.
    const float parameter = (static_cast<float>(sample) + within) / static_cast<float>(_resolution);
    const int segments = static_cast<int>(_points.size()) - 1;
    const int segment = std::min(static_cast<int>(parameter), segments - 1);
    return OnSegment(segment, parameter - static_cast<float>(segment));
}

Vector3 PathCurve::OnSegment(int segment, float u) const {
    const int last = static_cast<int>(_points.size()) - 1;
    auto point = [this, last](int index) {
        return _points[static_cast<size_t>(std::clamp(index, 0, last))];
    };
    const Vector3 p1 = point(segment);
    const Vector3 p2 = point(segment + 1);
    if (_type == PathType::Linear) {
        return Vector3::LerpUnclamped(p1, p2, u);
    }
    const Vector3 p0 = point(segment - 1);
    const Vector3 p3 = point(segment + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // At u 0 this leaves p1 and at u 1 it sums to p2, so neighbouring segments meet at their
    // shared point.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

} // namespace Engine
