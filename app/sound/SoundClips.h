#pragma once
// `SoundClips`: the game's sound clips. The game has no recordings, so every clip is
// synthesised (Engine::AudioSynth) and registered as a code asset: one effect per
// sound type under "Audio/<type name>", a second and third button click ("Audio/Click_2",
// "Audio/Click_3") so that the no-repeat click has clips to alternate between, and the
// two music loops under "Audio/Music/ConstructorMusic" and "Audio/Music/FightMusic".
// The sound configuration names its clips by these paths. Registering is cheap: a clip
// makes its samples the first time it is played, so boot does not wait for sounds.

#include "engine/audio/AudioClip.h"

#include <span>
#include <string>
#include <string_view>

namespace Rampart::App::Sound {

class SoundClips {
public:
    SoundClips() = delete;

    // The effect names registered under Engine::AudioSynth::EffectPath.
    static std::span<const std::string_view> EffectNames();

    // Registers every clip that is not registered yet; clips already there are kept,
    // so records that hold them go on sharing the registered ones. Safe to call any
    // number of times (also after Resources::ClearRegistered).
    static void RegisterAll();

    // The path `clip` is registered under (effects first, then music), or empty when
    // it is not a registered clip.
    static std::string PathOf(const Engine::AudioClip& clip);
};

} // namespace Rampart::App::Sound
