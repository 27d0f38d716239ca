/*
 * Drives one looping audio source for the music. Waking takes the source from the same object and
 * sets its enabled flag from the sound switch. Later calls go through that stored reference, and
 * do nothing or answer false when it is empty. A clip can be chosen while the source is disabled;
 * SetEnable then starts it when the source is switched on.
 */
#include "app/sound/BackgroundMusic.h"

#include "app/sound/SoundPlayer.h"
#include "app/sound/SoundSettings.h"
#include "engine/log/Log.h"

namespace Rampart::App::Sound {

void BackgroundMusic::AwakeOverride() {
    _audioSource = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->SetEnabled(SoundPlayer::SoundEnabled());
        return;
    }
    Engine::Log::Warning("BackgroundMusic '{0}' has no audio source on its object; no music plays", Name());
}

void BackgroundMusic::ChangeBackgroundMusic(const SoundContainer& soundContainer) {
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        return;
    }
    const SoundSettings settings = SoundSettings::From(soundContainer, nullptr);
    source->Clip = settings.Clip;
    source->SetPitch(settings.Pitch);
    source->SetVolume(settings.Volume);
    source->Loop = true;
    // A disabled source refuses to play; it starts when sound is switched on.
    if (source->IsActiveAndEnabled()) {
        source->Play();
    }
}

bool BackgroundMusic::Mute() const {
    const Engine::AudioSource* source = _audioSource.Get();
    return source != nullptr && source->Mute;
}

void BackgroundMusic::SetMute(bool mute) {
    if (Engine::AudioSource* source = _audioSource.Get()) {
        source->Mute = mute;
    }
}

bool BackgroundMusic::Enable() const {
    const Engine::AudioSource* source = _audioSource.Get();
    return source != nullptr && source->IsEnabled();
}

void BackgroundMusic::SetEnable(bool enable) {
    Engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        return;
    }
    const bool wasEnabled = source->IsEnabled();
    source->SetEnabled(enable);
    // Only a change from disabled to enabled starts the clip, so enabling twice does not restart a
    // loop that is already running. The last test covers an enabled source on an inactive object.
    if (enable && !wasEnabled && source->Clip && source->IsActiveAndEnabled()) {
        source->Play();
    }
}

} // namespace Rampart::App::Sound
