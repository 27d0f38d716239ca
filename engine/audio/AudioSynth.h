#pragma once
// `AudioSynth`: the game's sounds, made in code because it has no recordings. Every
// effect name gives a short clip of its own — a few tones and noise bursts under an
// envelope, chosen from the name alone, so the same name always sounds the same and
// different names sound different. Music loops are a few seconds of chords and a
// melody that end where they began, so they loop without a click. Clips are
// registered as code assets with Resources ("Audio/<name>", "Audio/Music/<name>").
// A made clip synthesises its samples the first time it is played or measured, not
// when it is made: making and registering every clip is cheap, and the cost (about
// a millisecond an effect, a few for a music loop) falls on the first play.
// Uses the audio clip and Resources only.

#include "engine/audio/AudioClip.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

class AudioSynth {
public:
    static constexpr int SampleRate = 22050;
    // The two music loops the game plays: the build stage and the fight.
    static constexpr std::string_view ConstructorMusic = "ConstructorMusic";
    static constexpr std::string_view FightMusic = "FightMusic";

    // 0.1 .. 0.6 seconds, deterministic per name.
    static std::shared_ptr<AudioClip> MakeEffect(std::string_view name);
    // `seconds` of music (at least one beat), deterministic per name.
    static std::shared_ptr<AudioClip> MakeMusicLoop(std::string_view name, float seconds);

    // Where Register puts a clip.
    static std::string EffectPath(std::string_view name);
    static std::string MusicPath(std::string_view name);
    // One effect per name under EffectPath, and the two music loops under MusicPath.
    static void RegisterGameClips(std::span<const std::string_view> effectNames);
};

} // namespace Engine
