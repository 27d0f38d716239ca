/*
 * Makes the synthesised clips, registers them as resources, and finds the path of a registered
 * clip again. Registration tries to load each path first and makes a clip only where none is
 * found, so repeated calls keep the objects that others already share. The reverse lookup rebuilds
 * candidate paths from the clip's name and checks what is registered there.
 */
#include "app/sound/SoundClips.h"

#include "engine/audio/AudioSynth.h"
#include "engine/resources/Resources.h"

#include <array>
#include <memory>

namespace Rampart::App::Sound {

namespace {

constexpr std::array<std::string_view, 13> Effects = {
    "PlaceModule",
    "MergeSound",
    "SellSound",
    "UpgradeTowerSound",
    "WinSound",
    "LoseSound",
    "Click",
    "Click_2",
    "Click_3",
    "MoneyReceivingSound",
    "HelicopterExplosion",
    "ModuleEnemyExplosion",
    "UpgradeClick",
};

// Loop lengths in seconds: long enough not to tire at once, short enough to make fast.
constexpr float ConstructorMusicSeconds = 4.0f;
constexpr float FightMusicSeconds = 3.5f;

void RegisterMusicIfMissing(std::string_view name, float seconds) {
    const std::string path = Engine::AudioSynth::MusicPath(name);
    if (!Engine::Resources::Load<Engine::AudioClip>(path)) {
        Engine::Resources::Register<Engine::AudioClip>(path,
                                                       Engine::AudioSynth::MakeMusicLoop(name, seconds));
    }
}

// Compares addresses, not names, so another clip that merely has the same name does not count as
// the registered one.
bool IsRegisteredAs(const std::string& path, const Engine::AudioClip& clip) {
    const std::shared_ptr<Engine::AudioClip> registered = Engine::Resources::Load<Engine::AudioClip>(path);
    return registered.get() == &clip;
}

} // namespace

std::span<const std::string_view> SoundClips::EffectNames() {
    return Effects;
}

void SoundClips::RegisterAll() {
    for (std::string_view name : Effects) {
        const std::string path = Engine::AudioSynth::EffectPath(name);
        if (!Engine::Resources::Load<Engine::AudioClip>(path)) {
            Engine::Resources::Register<Engine::AudioClip>(path, Engine::AudioSynth::MakeEffect(name));
        }
    }
    RegisterMusicIfMissing(Engine::AudioSynth::ConstructorMusic, ConstructorMusicSeconds);
    RegisterMusicIfMissing(Engine::AudioSynth::FightMusic, FightMusicSeconds);
}

// A clip named "FightMusic" is first looked for among the effects, where RegisterAll puts nothing
// of that name, and then found under the music path.
std::string SoundClips::PathOf(const Engine::AudioClip& clip) {
    std::string path = Engine::AudioSynth::EffectPath(clip.Name());
    if (IsRegisteredAs(path, clip)) {
        return path;
    }
    path = Engine::AudioSynth::MusicPath(clip.Name());
    if (IsRegisteredAs(path, clip)) {
        return path;
    }
    return {};
}

} // namespace Rampart::App::Sound
