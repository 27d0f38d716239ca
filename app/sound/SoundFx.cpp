/*
 * Plays one clip at a time on an audio source and hands the object back to its pool afterwards. A
 * one-shot starts a timed routine that ends in KillSoundFx, while a loop has no timer and runs
 * until KillSoundFx is called. Each new play cancels the earlier timer, since the same object may
 * be played again before it has gone back.
 */
#include "app/sound/SoundFx.h"

#include "app/sound/SoundFxPool.h"
#include "app/sound/SoundPlayer.h"
#include "engine/objects/SceneObject.h"

#include <utility>

namespace Rampart::App::Sound {

void SoundFx::Awake() {
    if (!AudioSource) {
        AudioSource = Engine::Ref<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    }
    // The event only reports later changes, so the current switch state is applied once here.
    UpdateSound();
    // The handler holds a reference instead of a bare this, so a call that arrives after the
    // object is gone does nothing.
    _updateSoundSubscription = SoundPlayer::AddUpdateSound([self = Engine::Ref<SoundFx>(*this)] {
        if (SoundFx* fx = self.Get()) {
            fx->UpdateSound();
        }
    });
}

void SoundFx::OnDestroy() {
    _updateSoundSubscription.Invoke();
}

void SoundFx::Play(const SoundSettings& settings) {
    StartPlaying(settings, false);
}

void SoundFx::PlayLoop(const SoundSettings& settings) {
    StartPlaying(settings, true);
}

void SoundFx::Play(std::shared_ptr<Engine::AudioClip> clip) {
    Engine::AudioSource* source = AudioSource.Get();
    if (!clip || source == nullptr) {
        return;
    }
    // Read before the move below, which leaves clip empty.
    const float length = clip->Length();
    source->Clip = std::move(clip);
    source->Loop = false;
    // A return still pending from an earlier play would cut this one short.
    StopAllCoroutines();
    source->Play();
    StartCoroutine(ReturnAfter(length + ReturnMargin));
}

void SoundFx::StartPlaying(const SoundSettings& settings, bool loop) {
    Engine::AudioSource* source = AudioSource.Get();
    if (!settings.Clip || source == nullptr) {
        return;
    }
    source->Clip = settings.Clip;
    source->SetVolume(settings.Volume);
    source->SetPitch(settings.Pitch);
    if (settings.Group) {
        source->OutputAudioMixerGroup = settings.Group;
    }
    source->Loop = loop;
    StopAllCoroutines();
    source->Play();
    if (!loop) {
        // A clip of 1.5 seconds goes back after 1.6 seconds of game time.
        StartCoroutine(ReturnAfter(settings.Clip->Length() + ReturnMargin));
    }
}

Engine::Routine SoundFx::ReturnAfter(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    KillSoundFx();
}

void SoundFx::KillSoundFx() {
    // At the end of a one-shot this call comes from ReturnAfter itself, which has no work left
    // after it.
    StopAllCoroutines();
    if (Engine::AudioSource* source = AudioSource.Get()) {
        source->Stop();
    }
    // Only a copy that is out (active) goes back: the pool refuses a second return of
    // one it already keeps.
    SoundFxPool* pool = _pool.Get();
    if (pool == nullptr || !GetSceneObject().ActiveSelf()) {
        return;
    }
    pool->Release(*this);
}

void SoundFx::UpdateSound() {
    if (Engine::AudioSource* source = AudioSource.Get()) {
        // Only the mute flag changes, so a pending return still runs on time while sound is off.
        source->Mute = !SoundPlayer::SoundEnabled();
    }
}

void SoundFx::Construct(SoundFxPool& pool) {
    _pool = Engine::Ref<SoundFxPool>(pool);
}

bool SoundFx::IsPlaying(const Engine::AudioClip& clip) const {
    const Engine::AudioSource* source = AudioSource.Get();
    return source != nullptr && source->IsPlaying() && source->Clip.get() == &clip;
}

bool SoundFx::IsPlaying() const {
    const Engine::AudioSource* source = AudioSource.Get();
    return source != nullptr && source->IsPlaying();
}

} // namespace Rampart::App::Sound
