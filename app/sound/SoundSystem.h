#pragma once
// `SoundSystem`: the scene's sound player. At creation it groups its library by sound
// type and registers itself with SoundPlayer; from then on a play by type draws a
// container of the type, a clip of it, a volume and a pitch, and plays them on a pooled
// SoundFx. It also runs the loops (one per type), plays with a completion action, and
// the two guarded plays: not the same clip twice in a row, and not while the same clip
// still plays. Nothing starts while sound is off; what plays goes on to its end.

#include "app/sound/ISoundLibrary.h"
#include "app/sound/SoundContainer.h"
#include "app/sound/SoundFx.h"
#include "app/sound/SoundFxPool.h"
#include "app/sound/SoundSettings.h"
#include "app/sound/SoundType.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Rampart::App::Sound {

class SoundSystem : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<SoundFxPool> _pool;
    // The sound configuration; must outlive the system (configuration assets live for
    // the run). Null: the system knows no sound and plays nothing.
    const ISoundLibrary* _library = nullptr;
    std::shared_ptr<Engine::AudioMixerGroup> _playerAudioMixerGroup;
    std::shared_ptr<Engine::AudioMixerGroup> _enemyAudioMixerGroup;

    // The key prefix of the last clip played by PlayNotRepeatSoundFx, kept directly in
    // the engine's store (default NoOldSoundName).
    static constexpr std::string_view OldSoundNameKey = "OldSoundName_";
    static constexpr std::string_view NoOldSoundName = "_";

    // A random container of the type on `mixerGroup`; nothing when the type has none.
    void PlaySoundFx(SoundType soundType, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup);
    // A random clip of `clip` on `mixerGroup` (the player group when not given);
    // nothing when `clip` is null.
    void PlaySoundFx(const SoundContainer* clip, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup);
    void PlaySoundFx(const SoundContainer* clip);
    // Plays once on a pooled object when initialised, sound is on and there is a clip.
    void PlaySound(const SoundSettings& settings);
    // As PlaySound; the object used, or null when nothing played. Valid for the
    // current call only.
    SoundFx* PlaySoundFxReturn(const SoundSettings& settings);

    // Starts the type's loop on the player group unless one runs already.
    void PlayLoopFx(SoundType soundType);
    void PlayLoop(SoundType soundType, const SoundSettings& settings);
    // Returns the type's loop to the pool; nothing when none runs.
    void StopLoop(SoundType soundType);
    // True while a loop of the type is recorded and its object lives.
    bool IsLooping(SoundType soundType) const;

    // A random container of the type, or null when not initialised or the type has
    // none. Valid while the system lives.
    const SoundContainer* GetRandomSound(SoundType soundType);

    // Plays a random sound of the type once and runs `endAction` when it has stopped;
    // runs `endAction` at once when nothing can play (not initialised, no container,
    // sound off, no clip, system switched off).
    void PlayEndAction(SoundType soundType, std::function<void()> endAction);

    // Never the clip played last time by this call for the type, also across runs.
    void PlayNotRepeatSoundFx(SoundType soundType);
    // Nothing while the type's last object of this call still plays the drawn clip.
    void PlayNotPlaying(SoundType soundType);

    const std::shared_ptr<Engine::AudioMixerGroup>& PlayerAudioGroup() const {
        return _playerAudioMixerGroup;
    }
    const std::shared_ptr<Engine::AudioMixerGroup>& EnemyAudioGroup() const { return _enemyAudioMixerGroup; }
    bool IsInitialized() const { return _isInit; }

    void Awake() override;

    std::string TypeName() const override { return "SoundSystem"; }

private:
    // True when a sound may start now: initialised and sound on.
    bool CanStart() const;
    // A pooled object, or null when the pool is missing (logged).
    SoundFx* TakeFromPool();
    const std::vector<SoundContainer>* ContainersOf(SoundType soundType) const;
    Engine::Routine PlayAndThen(SoundSettings settings, std::function<void()> endAction);

    std::map<SoundType, Engine::Ref<SoundFx>> _playingClips;
    std::map<SoundType, Engine::Ref<SoundFx>> _fxLoop;
    std::map<SoundType, std::vector<SoundContainer>> _nameToSoundList;
    bool _isInit = false;
};

} // namespace Rampart::App::Sound
