#pragma once
// `AnimationClip`: one clip of the legacy clip list (`Animation`): a name, a length and
// what happens at its end. Clips are registered in code or read from JSON:
// {"Name": "CameraIntro", "Length": 2.5, "Wrap": "Once"}.

#include "engine/animation/EnumNameCodec.h"
#include "engine/json/Json.h"

#include <string>
#include <tuple>

namespace Engine {

enum class WrapMode {
    // Plays once and stops, its time going back to 0.
    Once,
    Loop,
    // Plays once and holds its last frame; it goes on playing until stopped.
    ClampForever,
};

// When a queued clip starts: after every clip playing now has ended, or at once.
enum class QueueMode { CompleteOthers, PlayNow };

template <>
struct JsonCodec<WrapMode> {
    static constexpr Detail::EnumName<WrapMode> Names[] = {
        {WrapMode::Once, "Once"},
        {WrapMode::Loop, "Loop"},
        {WrapMode::ClampForever, "ClampForever"},
    };
    static void Read(const nlohmann::ordered_json& value, WrapMode& out, JsonPath& path) {
        Detail::ReadEnumName(value, out, path, Names);
    }
    static nlohmann::ordered_json Write(WrapMode value, JsonPath& path) {
        return Detail::WriteEnumName(value, path, Names);
    }
};

struct AnimationClip {
    std::string Name;
    // Seconds at speed 1.
    float Length = 1.0f;
    WrapMode Wrap = WrapMode::Once;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &AnimationClip::Name), Field("Length", &AnimationClip::Length),
                               Field("Wrap", &AnimationClip::Wrap));
    }
};

} // namespace Engine
