/*
 * Turns a sound type into a play: Awake groups copies of the library's containers by type, a
 * request draws one container, SoundSettings fixes clip, pitch and volume, and a SoundFx taken
 * from the pool plays them. Awake must have run first, since until then requests find _isInit
 * false and end without a sound. CanStart is tested before the pool is touched. Loops and guarded
 * plays keep Ref handles to their SoundFx, so a destroyed object is noticed instead of used.
 */
#include "app/sound/SoundSystem.h"

#include "app/sound/SoundPlayer.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"

#include <string>
#include <utility>

namespace Rampart::App::Sound {

namespace {

// `items` must not be empty, as there would be no valid index to draw; callers test for that
// first. The upper bound of Range has to be exclusive here, so 3 items give index 0, 1 or 2. The
// result refers into `items`, which must outlive it.
template <class T>
const T& PickOne(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
}

} // namespace

void SoundSystem::Awake() {
    // The whole start runs at once: a play in the same frame as the system's creation
    // already finds its sounds.
    if (_library != nullptr) {
        for (const SoundContainer& container : _library->GetAllSound()) {
            // Containers that share a Key gather in one list, from which a play by type picks one.
            _nameToSoundList[container.Key].push_back(container);
        }
    } else {
        Engine::Log::Warning("SoundSystem '{0}' has no sound library; it plays nothing", Name());
    }
    SoundPlayer::Initialize(*this);
    // Set with or without a library; without one, lookups find no container. No other method
    // changes the lists, which keeps the pointers from GetRandomSound valid.
    _isInit = true;
}

bool SoundSystem::CanStart() const {
    return _isInit && SoundPlayer::SoundEnabled();
}

const std::vector<SoundContainer>* SoundSystem::ContainersOf(SoundType soundType) const {
    auto found = _nameToSoundList.find(soundType);
    if (found == _nameToSoundList.end() || found->second.empty()) {
        return nullptr;
    }
    return &found->second;
}

SoundFx* SoundSystem::TakeFromPool() {
    SoundFxPool* pool = _pool.Get();
    if (pool == nullptr) {
        Engine::Log::Warning("SoundSystem '{0}' has no sound pool; nothing plays", Name());
        return nullptr;
    }
    return &pool->Get();
}

void SoundSystem::PlaySoundFx(SoundType soundType, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup) {
    if (!_isInit) {
        return;
    }
    const std::vector<SoundContainer>* containers = ContainersOf(soundType);
    if (containers == nullptr) {
        return;
    }
    // The settings are drawn before PlaySound tests CanStart, so a request can advance
    // Engine::Random even while sound is off.
    PlaySound(SoundSettings::From(PickOne(*containers), std::move(mixerGroup)));
}

void SoundSystem::PlaySoundFx(const SoundContainer* clip,
                              std::shared_ptr<Engine::AudioMixerGroup> mixerGroup) {
    if (clip == nullptr || !_isInit) {
        return;
    }
    PlaySound(SoundSettings::From(*clip, std::move(mixerGroup)));
}

void SoundSystem::PlaySoundFx(const SoundContainer* clip) {
    PlaySoundFx(clip, _playerAudioMixerGroup);
}

void SoundSystem::PlaySound(const SoundSettings& settings) {
    PlaySoundFxReturn(settings);
}

SoundFx* SoundSystem::PlaySoundFxReturn(const SoundSettings& settings) {
    // Comes before the pool, so a request that cannot sound uses up no pooled object.
    if (!CanStart() || !settings.Clip) {
        return nullptr;
    }
    SoundFx* fx = TakeFromPool();
    if (fx != nullptr) {
        fx->Play(settings);
    }
    return fx;
}

void SoundSystem::PlayLoopFx(SoundType soundType) {
    const SoundContainer* container = GetRandomSound(soundType);
    if (container == nullptr) {
        return;
    }
    PlayLoop(soundType, SoundSettings::From(*container, _playerAudioMixerGroup));
}

void SoundSystem::PlayLoop(SoundType soundType, const SoundSettings& settings) {
    // A second start while the loop runs is dropped, so the loop keeps the settings it began with.
    if (!CanStart() || !settings.Clip || IsLooping(soundType)) {
        return;
    }
    SoundFx* fx = TakeFromPool();
    if (fx == nullptr) {
        return;
    }
    fx->PlayLoop(settings);
    // Replaces what is left of an earlier loop whose object was destroyed or switched off.
    _fxLoop[soundType] = Engine::Ref<SoundFx>(*fx);
}

bool SoundSystem::IsLooping(SoundType soundType) const {
    auto found = _fxLoop.find(soundType);
    if (found == _fxLoop.end()) {
        return false;
    }
    const SoundFx* fx = found->second.Get();
    // An inactive object counts as not looping, so the type can start again without a StopLoop
    // call.
    return fx != nullptr && fx->GetSceneObject().ActiveSelf();
}

void SoundSystem::StopLoop(SoundType soundType) {
    auto found = _fxLoop.find(soundType);
    if (found == _fxLoop.end()) {
        return;
    }
    // Copied out because erase destroys the entry `found` points at.
    Engine::Ref<SoundFx> loop = found->second;
    _fxLoop.erase(found);
    if (SoundFx* fx = loop.Get()) {
        fx->StopLoop();
    }
}

const SoundContainer* SoundSystem::GetRandomSound(SoundType soundType) {
    if (!_isInit) {
        return nullptr;
    }
    const std::vector<SoundContainer>* containers = ContainersOf(soundType);
    return containers == nullptr ? nullptr : &PickOne(*containers);
}

void SoundSystem::PlayEndAction(SoundType soundType, std::function<void()> endAction) {
    const SoundContainer* container = GetRandomSound(soundType);
    // A switched-off system could not run the routine that waits for the end, and the
    // caller's sequence must still go on.
    if (container == nullptr || !IsActiveAndEnabled()) {
        if (endAction) {
            endAction();
        }
        return;
    }
    StartCoroutine(
        PlayAndThen(SoundSettings::From(*container, _playerAudioMixerGroup), std::move(endAction)));
}

// Both arguments are taken by value: the routine outlives the PlayEndAction call that started it,
// so references would dangle. When no object is had, the co_await is skipped and `endAction` runs
// straight away.
Engine::Routine SoundSystem::PlayAndThen(SoundSettings settings, std::function<void()> endAction) {
    SoundFx* fx = CanStart() && settings.Clip ? TakeFromPool() : nullptr;
    if (fx != nullptr) {
        fx->Play(settings);
        // The wait goes through a Ref, so an object destroyed in mid-play counts as finished and
        // `endAction` still runs.
        Engine::WaitWhile playing([playing = Engine::Ref<SoundFx>(*fx)] {
            const SoundFx* current = playing.Get();
            return current != nullptr && current->IsPlaying();
        });
        co_await playing;
    }
    if (endAction) {
        endAction();
    }
}

void SoundSystem::PlayNotRepeatSoundFx(SoundType soundType) {
    const SoundContainer* container = GetRandomSound(soundType);
    if (container == nullptr) {
        return;
    }
    int filled = 0;
    for (const auto& clip : container->Clips) {
        filled += clip ? 1 : 0;
    }
    if (filled == 0) {
        return;
    }
    // With a single clip, leaving out the last one played would leave nothing, so it takes the
    // ordinary play and stores no name.
    if (filled < 2) {
        PlaySoundFx(soundType, _playerAudioMixerGroup);
        return;
    }
    const std::string key = std::string(OldSoundNameKey) + SoundTypeName(soundType);
    const std::string last = Engine::PlayerPrefs::GetString(key, NoOldSoundName);
    std::vector<const std::shared_ptr<Engine::AudioClip>*> candidates;
    candidates.reserve(container->Clips.size());
    for (const auto& clip : container->Clips) {
        // Clips are told apart by name. With A, B and C and a stored B, the candidates are A and
        // C; with nothing stored, `last` is "_" and all three qualify.
        if (clip && clip->Name() != last) {
            candidates.push_back(&clip);
        }
    }
    // Reached when the filled slots all carry the stored name, for instance one clip listed twice.
    if (candidates.empty()) {
        return;
    }
    const std::shared_ptr<Engine::AudioClip>& chosen = *PickOne(candidates);
    Engine::PlayerPrefs::SetString(key, chosen->Name());
    PlaySound(SoundSettings::WithClip(*container, chosen, _playerAudioMixerGroup));
}

void SoundSystem::PlayNotPlaying(SoundType soundType) {
    if (!_isInit) {
        return;
    }
    // Dead handles go first, because the lookup below calls through the entry without a null test.
    std::erase_if(_playingClips, [](const auto& entry) { return !entry.second.IsAlive(); });
    const SoundContainer* container = GetRandomSound(soundType);
    if (container == nullptr) {
        return;
    }
    std::shared_ptr<Engine::AudioClip> clip;
    // Drawn here and not by SoundSettings::From, because the clip compared with the running one
    // must be the clip that is then played.
    if (!container->Clips.empty()) {
        clip = PickOne(container->Clips);
    }
    if (!clip) {
        return;
    }
    auto recorded = _playingClips.find(soundType);
    if (recorded != _playingClips.end() && recorded->second->IsPlaying(*clip)) {
        return;
    }
    SoundFx* used = PlaySoundFxReturn(SoundSettings::WithClip(*container, clip, _playerAudioMixerGroup));
    // Only the newest object is remembered; the record moves to it even if an earlier one is still
    // sounding another clip.
    _playingClips[soundType] = Engine::Ref<SoundFx>(used);
}

} // namespace Rampart::App::Sound
