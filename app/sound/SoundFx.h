#pragma once
// `SoundFx`: one pooled sound object. It plays a clip once (and goes back to its pool
// shortly after the clip's length) or loops it until stopped. Its source follows the
// sound switch through SoundPlayer's UpdateSound event while the object lives.

#include "app/sound/SoundSettings.h"
#include "core/events/DisposeContainer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace Rampart::App::Sound {

class SoundFxPool;

class SoundFx : public Engine::Behaviour {
public:
    // Set in the editor; when empty, the source on the same object is taken at creation.
    Engine::Ref<Engine::AudioSource> AudioSource;

    // Seconds of game time after a clip's length before a one-shot goes back: the
    // source has surely stopped by then.
    static constexpr float ReturnMargin = 0.1f;

    // Without a clip nothing happens. Sets clip, volume and pitch, the group when the
    // settings have one (else the source keeps its group), plays once and goes back to
    // its pool after the clip's length plus ReturnMargin of game time.
    void Play(const SoundSettings& settings);
    // The same, looping and with no timed return.
    void PlayLoop(const SoundSettings& settings);
    // Plays `clip` once with the source's current volume, pitch and group; returns
    // as Play does. Without a clip nothing happens.
    void Play(std::shared_ptr<Engine::AudioClip> clip);

    // Back to the pool at once (stopping the sound). An object that is already back,
    // or that has no pool, is only stopped.
    void StopLoop() { KillSoundFx(); }
    void KillSoundFx();

    // Mutes the source while sound is off.
    void UpdateSound();
    void Construct(SoundFxPool& pool);

    // True while the source is playing `clip`.
    bool IsPlaying(const Engine::AudioClip& clip) const;
    bool IsPlaying() const;

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "SoundFx"; }

private:
    void StartPlaying(const SoundSettings& settings, bool loop);
    Engine::Routine ReturnAfter(float seconds);

    Engine::Ref<SoundFxPool> _pool;
    Tq::EventManager::Events::Dispose::Container::DisposeContainer _updateSoundSubscription;
};

} // namespace Rampart::App::Sound
