#pragma once
// Sound and music. `SoundPlayer` is the static facade through which the game plays its
// sound effects by `SoundType`; it forwards to the registered `SoundSystem`, which draws
// a container, a clip, a volume and a pitch from the sound configuration (`SoundConfig`)
// and plays them on pooled `SoundFx` objects (`SoundFxPool`) through the player's or
// the enemies' mixer group. `BackgroundMusic` is the one music source. The sound switch
// "Sound_Enabled" (int, 1 = on, off on a fresh install) and the last clip of each
// no-repeat sound ("OldSoundName_" + type name) are kept directly in the engine's
// preferences store, outside the save system. The clips are synthesised (SoundClips.h);
// the boot scene makes the objects with CreateSoundObjects (SoundObjects.h).
//
// This folder owns the sound facade, the sound system, its pool and clips, the music
// player and the sound action. It uses the engine's audio, preferences, random source,
// routines, resources and templates, the configuration assets, the pools, the
// singletons, the event bus's handler lists and the trigger actions. Main thread only.

#include "app/sound/SoundContainer.h"
#include "app/sound/SoundType.h"
#include "core/events/DisposeContainer.h"
#include "engine/audio/AudioMixerGroup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Rampart::App::Sound {

class SoundSystem;

class SoundPlayer {
public:
    SoundPlayer() = delete;

    using Subscription = Tq::EventManager::Events::Dispose::Container::DisposeContainer;

    static constexpr std::string_view SoundActiveKey = "Sound_Enabled";

    // The sound switch, read from the store once per run (absent reads as off).
    static bool SoundEnabled();
    // Caches the value, enables or disables the music source (when the music player
    // exists), writes the int (1 or 0) and raises SoundEnabledChanged. Effects already
    // playing go on to their end.
    static void SetSoundEnabled(bool enabled);
    // Reads as SoundEnabled.
    static bool MusicEnabled() { return SoundEnabled(); }
    // Enables or disables the music source when the music player exists.
    static void SetMusicEnabled(bool enabled);

    // Handlers run in subscription order; invoke the handle to unsubscribe.
    [[nodiscard]] static Subscription AddSoundEnabledChanged(std::function<void()> handler);
    [[nodiscard]] static Subscription AddUpdateSound(std::function<void()> handler);
    [[nodiscard]] static Subscription AddUpdateMusic(std::function<void()> handler);
    // Raises UpdateMusic, then UpdateSound.
    static void InvokeEvents();

    // The registered system's groups; null when no live system is registered.
    static std::shared_ptr<Engine::AudioMixerGroup> PlayerAudioGroup();
    static std::shared_ptr<Engine::AudioMixerGroup> EnemyAudioGroup();

    // Every play below does nothing when no live system is registered.
    // A random sound of the type on the player group (or on `mixerGroup`).
    static void PlaySoundFx(SoundType soundType);
    static void PlaySoundFx(SoundType soundType, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup);
    // A random clip of the container on the player group (or on `mixerGroup`).
    static void PlaySoundFx(const SoundContainer* soundContainer);
    static void PlaySoundFx(const SoundContainer* soundContainer,
                            std::shared_ptr<Engine::AudioMixerGroup> mixerGroup);
    // A sound request by name ("EnemyDie", "EnemyHit", "Win", "Lose", "Shot",
    // "Upgrade_Successful" and designer-set names). No name is bound to a sound type,
    // so this plays nothing and reports nothing: callers state where a sound belongs,
    // and binding names to types later makes them audible without touching the callers.
    static void PlaySoundFx(std::string_view soundName);

    static void PlayLoopFX(SoundType soundType);
    static void StopLoopFX(SoundType soundType);
    // A random container of the type, or null. Valid while the system lives.
    static const SoundContainer* GetContainer(SoundType soundType);
    // Runs `onComplete` once the sound has played, or at once when nothing can play.
    static void PlayCoroSoundFX(SoundType soundType, std::function<void()> onComplete);
    static void PlayNotRepeatSoundFx(SoundType soundType);
    static void PlayNotPlaying(SoundType soundType);

    // Registers the first SoundSystem in the loaded scenes (none found: nothing changes).
    static void Initialize();
    // Registers `system` (a system also registers itself at creation). The newest wins.
    static void Initialize(SoundSystem& system);
    // The registered system while it lives; null otherwise.
    static SoundSystem* System();

    // Forgets the switch cache and the registered system, as at process start. For
    // tests, which run many "runs" in one process.
    static void ResetRunState();

private:
    static inline std::optional<bool> _soundEnabled;
};

} // namespace Rampart::App::Sound
