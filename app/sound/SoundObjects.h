#pragma once
// `CreateSoundObjects`: the boot scene's sound objects, wired as the editor would: the
// sound system with its effect pool (and the pool's template, "SoundFx"), the player's
// and the enemies' mixer groups, the sound configuration as its library, and the music
// player (which moves itself under the persistent "Singletons" container).

#include "app/sound/BackgroundMusic.h"
#include "app/sound/SoundSystem.h"
#include "engine/objects/Ref.h"

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Rampart::App::Sound {

struct SoundObjects {
    Engine::Ref<SoundSystem> System;
    Engine::Ref<BackgroundMusic> Music;
};

// The template of one pooled sound object: an audio source and a SoundFx.
inline constexpr std::string_view SoundFxTemplateName = "SoundFx";

// Registers the game's clips and the SoundFx template when missing, then builds the
// objects under `parent`. Reads the sound configuration: throws its errors
// (Core::Config::ConfigError, Engine::JsonError) with nothing built.
SoundObjects CreateSoundObjects(Engine::SceneObject& parent);

// Registers the SoundFx template with the running engine when it is not there yet.
void RegisterSoundFxTemplate();

} // namespace Rampart::App::Sound
