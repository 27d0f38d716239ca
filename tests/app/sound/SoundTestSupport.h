#pragma once
// A headless engine with an in-memory preferences store, a seeded random source, the
// sound facade reset to a fresh run, and helpers that build a sound system over a
// library of the test's own clips and read what it is playing.

#include "app/sound/ISoundLibrary.h"
#include "app/sound/SoundContainer.h"
#include "app/sound/SoundFx.h"
#include "app/sound/SoundFxPool.h"
#include "app/sound/SoundObjects.h"
#include "app/sound/SoundPlayer.h"
#include "app/sound/SoundSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/time/Random.h"
#include "engine/time/SeededRandom.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

struct TestLibrary final : Rampart::App::Sound::ISoundLibrary {
    std::vector<Rampart::App::Sound::SoundContainer> Sounds;
    const std::vector<Rampart::App::Sound::SoundContainer>& GetAllSound() const override { return Sounds; }
};

// A clip of `seconds` at 1000 Hz.
inline std::shared_ptr<Engine::AudioClip> MakeClip(const std::string& name, float seconds = 0.5f) {
    return std::make_shared<Engine::AudioClip>(
        name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1000);
}

inline Rampart::App::Sound::SoundContainer
MakeContainer(Rampart::App::Sound::SoundType key, std::vector<std::shared_ptr<Engine::AudioClip>> clips) {
    Rampart::App::Sound::SoundContainer container;
    container.Key = key;
    container.Clips = std::move(clips);
    return container;
}

class SoundFixture : public EngineFixture {
protected:
    SoundFixture() {
        Rampart::App::Sound::SoundPlayer::ResetRunState();
        Engine::Random::SetSource(&random);
        Rampart::App::Sound::RegisterSoundFxTemplate();
    }
    ~SoundFixture() override {
        Engine::Random::SetSource(nullptr);
        Rampart::App::Sound::SoundPlayer::ResetRunState();
    }

    static void SetStoredSwitch(int value) {
        Engine::PlayerPrefs::SetInt(Rampart::App::Sound::SoundPlayer::SoundActiveKey, value);
    }

    // A system over `library`, wired as the boot scene does, awake when this returns.
    Rampart::App::Sound::SoundSystem& MakeSystem(const Rampart::App::Sound::ISoundLibrary& library) {
        using namespace Rampart::App::Sound;
        Engine::SceneObject& object = Engine::SceneObject::Create("SoundSystem");
        object.SetActive(false);
        auto& pool = Engine::SceneObject::Create("SoundFxPool", &object).AddComponent<SoundFxPool>();
        pool._blueprint = Engine::Template{std::string(SoundFxTemplateName)};
        auto& system = object.AddComponent<SoundSystem>();
        system._pool = Engine::Ref<SoundFxPool>(pool);
        system._library = &library;
        system._playerAudioMixerGroup = playerGroup;
        system._enemyAudioMixerGroup = enemyGroup;
        object.SetActive(true);
        return system;
    }

    // The sound objects of `system` that are out of the pool.
    static std::vector<Rampart::App::Sound::SoundFx*>
    ActiveFx(const Rampart::App::Sound::SoundSystem& system) {
        std::vector<Rampart::App::Sound::SoundFx*> all;
        std::vector<Rampart::App::Sound::SoundFx*> active;
        system._pool->GetSceneObject().GetComponentsInChildren(all, true);
        for (auto* fx : all) {
            if (fx->GetSceneObject().ActiveSelf()) {
                active.push_back(fx);
            }
        }
        return active;
    }

    // Names of the clips playing on `system`'s objects now.
    static std::vector<std::string> PlayingClips(const Rampart::App::Sound::SoundSystem& system) {
        std::vector<std::string> names;
        for (auto* fx : ActiveFx(system)) {
            if (fx->IsPlaying()) {
                names.push_back(fx->AudioSource->Clip->Name());
            }
        }
        return names;
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::SeededRandom random{1234};
    std::shared_ptr<Engine::AudioMixerGroup> playerGroup =
        std::make_shared<Engine::AudioMixerGroup>("Player");
    std::shared_ptr<Engine::AudioMixerGroup> enemyGroup = std::make_shared<Engine::AudioMixerGroup>("Enemy");
};

} // namespace RampartTests
