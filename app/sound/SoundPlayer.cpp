/*
 * Forwards static sound calls to the registered sound system and keeps the sound switch. Each call
 * looks the system up again through a reference, so a destroyed system turns plays into no-ops
 * instead of leaving a stale pointer. The switch is cached on first read and written through to
 * the preferences on change. Three handler lists carry the events: one for the switch itself, and
 * two that InvokeEvents raises for music and effects.
 */
#include "app/sound/SoundPlayer.h"

#include "app/sound/BackgroundMusic.h"
#include "app/sound/SoundSystem.h"
#include "core/events/HandlerList.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"

#include <utility>

namespace Rampart::App::Sound {

namespace {

using Tq::EventManager::Events::Handler::HandlerList;

// Each list is a function-local static, made on first use, so a subscriber does not depend on the
// start-up order of other files.
HandlerList<>& SoundEnabledChangedList() {
    static HandlerList<> list("SoundPlayer.SoundEnabledChanged");
    return list;
}

HandlerList<>& UpdateSoundList() {
    static HandlerList<> list("SoundPlayer.UpdateSound");
    return list;
}

HandlerList<>& UpdateMusicList() {
    static HandlerList<> list("SoundPlayer.UpdateMusic");
    return list;
}

// The last system that registered; a destroyed one reads as empty.
Engine::Ref<SoundSystem>& RegisteredSystem() {
    static Engine::Ref<SoundSystem> system;
    return system;
}

// The returned handle is tied to the list and to the entry just added; invoking it removes that
// handler alone.
SoundPlayer::Subscription Subscribe(HandlerList<>& list, std::function<void()> handler) {
    return SoundPlayer::Subscription(list, list.Add(std::move(handler)));
}

} // namespace

bool SoundPlayer::SoundEnabled() {
    if (!_soundEnabled) {
        // Only a stored 1 means on; 0, a missing key or another number such as 2 reads as off.
        _soundEnabled = Engine::PlayerPrefs::GetInt(SoundActiveKey, 0) == 1;
    }
    return *_soundEnabled;
}

void SoundPlayer::SetSoundEnabled(bool enabled) {
    // The cache is set first and the store is written before the event, so a handler that reads
    // either one sees the new value.
    _soundEnabled = enabled;
    if (BackgroundMusic::InstanceExists()) {
        BackgroundMusic::Instance().SetEnable(enabled);
    }
    Engine::PlayerPrefs::SetInt(SoundActiveKey, enabled ? 1 : 0);
    // UpdateSound is a separate event: live SoundFx objects refresh their mute flag on
    // InvokeEvents, not on this one.
    SoundEnabledChangedList().Invoke();
}

// Touches the music source alone. The cached switch and the stored value stay as they are, so
// MusicEnabled does not reflect this call.
void SoundPlayer::SetMusicEnabled(bool enabled) {
    if (BackgroundMusic::InstanceExists()) {
        BackgroundMusic::Instance().SetEnable(enabled);
    }
}

SoundPlayer::Subscription SoundPlayer::AddSoundEnabledChanged(std::function<void()> handler) {
    return Subscribe(SoundEnabledChangedList(), std::move(handler));
}

SoundPlayer::Subscription SoundPlayer::AddUpdateSound(std::function<void()> handler) {
    return Subscribe(UpdateSoundList(), std::move(handler));
}

SoundPlayer::Subscription SoundPlayer::AddUpdateMusic(std::function<void()> handler) {
    return Subscribe(UpdateMusicList(), std::move(handler));
}

void SoundPlayer::InvokeEvents() {
    UpdateMusicList().Invoke();
    UpdateSoundList().Invoke();
}

// Null here means that no live system is registered; callers can pass it on as "no group".
std::shared_ptr<Engine::AudioMixerGroup> SoundPlayer::PlayerAudioGroup() {
    SoundSystem* system = System();
    return system != nullptr ? system->PlayerAudioGroup() : nullptr;
}

std::shared_ptr<Engine::AudioMixerGroup> SoundPlayer::EnemyAudioGroup() {
    SoundSystem* system = System();
    return system != nullptr ? system->EnemyAudioGroup() : nullptr;
}

void SoundPlayer::PlaySoundFx(SoundType soundType) {
    if (SoundSystem* system = System()) {
        system->PlaySoundFx(soundType, system->PlayerAudioGroup());
    }
}

void SoundPlayer::PlaySoundFx(SoundType soundType, std::shared_ptr<Engine::AudioMixerGroup> mixerGroup) {
    if (SoundSystem* system = System()) {
        system->PlaySoundFx(soundType, std::move(mixerGroup));
    }
}

void SoundPlayer::PlaySoundFx(const SoundContainer* soundContainer) {
    if (SoundSystem* system = System()) {
        system->PlaySoundFx(soundContainer);
    }
}

void SoundPlayer::PlaySoundFx(const SoundContainer* soundContainer,
                              std::shared_ptr<Engine::AudioMixerGroup> mixerGroup) {
    if (SoundSystem* system = System()) {
        system->PlaySoundFx(soundContainer, std::move(mixerGroup));
    }
}

void SoundPlayer::PlaySoundFx(std::string_view soundName) {
    // No name maps to a sound type (see the header).
    (void)soundName;
}

void SoundPlayer::PlayLoopFX(SoundType soundType) {
    if (SoundSystem* system = System()) {
        system->PlayLoopFx(soundType);
    }
}

void SoundPlayer::StopLoopFX(SoundType soundType) {
    if (SoundSystem* system = System()) {
        system->StopLoop(soundType);
    }
}

const SoundContainer* SoundPlayer::GetContainer(SoundType soundType) {
    SoundSystem* system = System();
    // Null can come from a missing system or from the system's own lookup, so callers must check
    // the result before using it.
    return system != nullptr ? system->GetRandomSound(soundType) : nullptr;
}

void SoundPlayer::PlayCoroSoundFX(SoundType soundType, std::function<void()> onComplete) {
    if (SoundSystem* system = System()) {
        system->PlayEndAction(soundType, std::move(onComplete));
        // The callback now belongs to the system; returning here keeps the fallback below from
        // running as well.
        return;
    }
    // With no system the callback still runs, so a caller waiting for the sound to end is not left
    // hanging. The check matters because calling an empty std::function throws.
    if (onComplete) {
        onComplete();
    }
}

void SoundPlayer::PlayNotRepeatSoundFx(SoundType soundType) {
    if (SoundSystem* system = System()) {
        system->PlayNotRepeatSoundFx(soundType);
    }
}

void SoundPlayer::PlayNotPlaying(SoundType soundType) {
    if (SoundSystem* system = System()) {
        system->PlayNotPlaying(soundType);
    }
}

void SoundPlayer::Initialize() {
    if (SoundSystem* found = Engine::SceneObject::FindFirstObjectByType<SoundSystem>()) {
        Initialize(*found);
    }
}

void SoundPlayer::Initialize(SoundSystem& system) {
    // Replaces whichever system was registered before. Only a reference is kept, so registering
    // does not keep the system alive.
    RegisteredSystem() = Engine::Ref<SoundSystem>(system);
}

SoundSystem* SoundPlayer::System() {
    return RegisteredSystem().Get();
}

// The stored preference is left alone, so the next SoundEnabled call reads it again. The handler
// lists are not cleared either: earlier subscriptions stay until their handles are invoked.
void SoundPlayer::ResetRunState() {
    _soundEnabled.reset();
    RegisteredSystem().Reset();
}

} // namespace Rampart::App::Sound
