#pragma once
// `AnimationCurve`: a value over time given by keys, as the editor's curve fields hold
// them (a shadow's scale by distance, a hand's movement by progress, a shake's
// amplitude by real seconds).
//
// Between two keys the curve is the cubic Hermite segment through their values with
// the left key's out-tangent and the right key's in-tangent (slopes in value per unit
// of time); an infinite tangent on either side makes the segment a step that holds the
// left key's value. Before the first key and after the last the curve holds the end
// key's value. A curve without keys is 0 everywhere. Keys are kept sorted by time; two
// keys never share a time.
//
// In JSON a curve is {"Keys": [{"Time": 0, "Value": 0, "InTangent": 0, "OutTangent": 1}, ...]},
// keys in any order; only finite tangents can be written, so stepped keys are made in
// code. Uses the JSON records.

#include "engine/json/Json.h"

#include <initializer_list>
#include <span>
#include <tuple>
#include <vector>

namespace Engine {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Time", &Keyframe::Time), Field("Value", &Keyframe::Value),
                               Field("InTangent", &Keyframe::InTangent),
                               Field("OutTangent", &Keyframe::OutTangent));
    }
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorts the keys by time; of keys with the same time the first one is kept. Keys with
    // a non-finite time or value are a broken contract and left out.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::span<const Keyframe> keys);

    // The presets. Each spans [timeStart, timeEnd]; with timeStart == timeEnd it is one key.
    // A straight line from valueStart to valueEnd.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends (zero tangents): slow, fast, slow.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value at both ends.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    int KeyCount() const { return static_cast<int>(_keys.size()); }
    const Keyframe& Key(int index) const { return _keys[static_cast<size_t>(index)]; }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    // The time of the last key, 0 without keys: where a curve read over time ends.
    float LastKeyTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

    // Inserts the key in time order and returns its index; -1 (nothing changes) when a
    // key already has that time. A non-finite time or value is a broken contract (-1).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    // Out-of-range indices are a broken contract and change nothing.
    void RemoveKey(int index);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

// Read as {"Keys": [...]}: the keys are sorted as the constructor does, and a key whose
// time another key already has is an error naming it.
template <>
struct JsonCodec<AnimationCurve> {
    static void Read(const nlohmann::ordered_json& value, AnimationCurve& out, JsonPath& path);
    static nlohmann::ordered_json Write(const AnimationCurve& value, JsonPath& path);
};

} // namespace Engine
