#pragma once
// `BackgroundMusic`: the one music source, kept across scene loads under the
// "Singletons" container. The level switches its loop (build-stage and fight music)
// and mutes it after a fight; the sound switch enables and disables its source.

#include "app/sound/SoundContainer.h"
#include "core/singletons/KineSingleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Ref.h"

namespace Rampart::App::Sound {

class BackgroundMusic : public Core::Singletons::KineSingleton<BackgroundMusic> {
public:
    static constexpr const char* FullName = "Rampart::App::Sound::BackgroundMusic";

    // Draws clip, pitch and volume from the container (no group) and loops them. While
    // the source is disabled (sound off) the music is set up and starts when enabled.
    void ChangeBackgroundMusic(const SoundContainer& soundContainer);

    // The source's mute flag (false without a source).
    bool Mute() const;
    void SetMute(bool mute);
    // The source's enabled flag (false without a source). Enabling it starts the set
    // music again, as a play-on-awake source would.
    bool Enable() const;
    void SetEnable(bool enable);

    std::string TypeName() const override { return "BackgroundMusic"; }

protected:
    void AwakeOverride() override;

private:
    Engine::Ref<Engine::AudioSource> _audioSource;
};

} // namespace Rampart::App::Sound
