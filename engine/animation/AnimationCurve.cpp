/*
 * Builds, edits, samples and serialises a keyed curve. The constructors, AddKey and the JSON
 * reader all bring the key list to one state: finite times and values, sorted by time, with no
 * time twice. Evaluate relies on that state to find its segment by binary search and to divide by
 * the segment's length. The presets go through the constructor, and JSON goes through a plain
 * document record so that duplicates can be reported before the constructor would drop them.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/log/Contract.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Tangents are not tested, because an infinite one is the mark of a stepped segment.
bool IsUsableKey(const Keyframe& key) {
    return std::isfinite(key.Time) && std::isfinite(key.Value);
}

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.Time < b.Time;
}

// The Hermite segment between two keys, `time` inside [left.Time, right.Time).
float EvaluateSegment(const Keyframe& left, const Keyframe& right, float time) {
    // Must come before the polynomial: an infinite tangent multiplied by a zero weight would give
    // NaN.
    if (std::isinf(left.OutTangent) || std::isinf(right.InTangent)) {
        return left.Value;
    }
    // Above 0 because neighbouring keys never share a time. It also turns the tangents, which are
    // slopes per unit of time, into slopes over s, which runs from 0 to 1.
    const float span = right.Time - left.Time;
    const float s = (time - left.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // With flat tangents only h00 and h01 count: from value 0 to 1 at s = 0.25, h01 = -2 *
    // 0.015625 + 3 * 0.0625 = 0.15625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * left.Value + h10 * span * left.OutTangent + h01 * right.Value + h11 * span * right.InTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::span<const Keyframe>(keys.begin(), keys.size())) {}

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    _keys.reserve(keys.size());
    for (const Keyframe& key : keys) {
        // A NaN time would also break the ordering that the sort and the searches depend on.
        if (!IsUsableKey(key)) {
            ContractFailed(
                "AnimationCurve: a key at time {0} with value {1} left out: time and value must be "
                "finite",
                key.Time, key.Value);
            continue;
        }
        _keys.push_back(key);
    }
    // Stable, so keys with equal times stay in the order given and the erase below keeps the
    // first. The sort has to come first because std::unique only compares neighbours.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
    auto sameTime = [](const Keyframe& a, const Keyframe& b) {
        return a.Time == b.Time;
    };
    _keys.erase(std::unique(_keys.begin(), _keys.end(), sameTime), _keys.end());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below divide by zero.
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    }
    // With this slope at both inner ends the cubic is a straight line: from (0, 0) to (2, 10) the
    // slope is 5 and time 1 reads 5.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, slope},
                          Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f}};
    }
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, 0.0f},
                          Keyframe{timeEnd, valueEnd, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Written so that a NaN time reads the first key rather than running off the ends.
    if (!(time > _keys.front().Time)) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // The two tests above leave a time strictly between the first and last key, so `right` is
    // neither the first key nor the end. A time exactly on a key starts that key's own segment.
    auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.Time; });
    return EvaluateSegment(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    if (!IsUsableKey(key)) {
        ContractFailed("AnimationCurve::AddKey refused: time {0} and value {1} must be finite", key.Time,
                       key.Value);
        return -1;
    }
    // The first key not earlier than the new one is both the place to insert and the only key that
    // could have the same time.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (at != _keys.end() && at->Time == key.Time) {
        return -1;
    }
    // Insert may reallocate, so the index is taken from the iterator it returns.
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= KeyCount()) {
        ContractFailed("AnimationCurve::RemoveKey refused: index {0} is outside 0..{1}", index,
                       KeyCount() - 1);
        return;
    }
    // The keys after it move down by one, so indices taken earlier no longer fit.
    _keys.erase(_keys.begin() + index);
}

namespace {
// The JSON form of a curve, read before the keys are checked and sorted.
struct CurveDocument {
    std::vector<Keyframe> Keys;
    static constexpr auto Fields() { return std::make_tuple(Field("Keys", &CurveDocument::Keys)); }
};
} // namespace

void JsonCodec<AnimationCurve>::Read(const nlohmann::ordered_json& value, AnimationCurve& out,
                                     JsonPath& path) {
    CurveDocument document;
    JsonCodec<CurveDocument>::Read(value, document, path);
    // Each key is compared with the ones before it, so the error lands on the later key and names
    // the earlier one. The constructor would drop the later key without a word.
    for (size_t i = 0; i < document.Keys.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (document.Keys[j].Time == document.Keys[i].Time) {
                JsonPath::Scope keys = path.EnterField("Keys");
                JsonPath::Scope key = path.EnterIndex(i);
                path.Fail(
                    fmt::format("a key at time {} is already given by Keys[{}]; two keys cannot share a time",
                                document.Keys[i].Time, j));
            }
        }
    }
    out = AnimationCurve(std::span<const Keyframe>(document.Keys));
}

nlohmann::ordered_json JsonCodec<AnimationCurve>::Write(const AnimationCurve& value, JsonPath& path) {
    // The keys are held sorted, so they are written in time order whatever order they were read
    // in.
    CurveDocument document{value.Keys()};
    return JsonCodec<CurveDocument>::Write(document, path);
}

} // namespace Engine
