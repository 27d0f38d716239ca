#pragma once
// One run of the game on a preferences store, headless, with the game's own scenes and
// shipped configuration: the executable's start-up, frame by frame, until the loading
// screen has shown the first level.

#include "app/loading/LoadingScreen.h"
#include "app/saving/SaveSystem.h"
#include "app/sound/SoundClips.h"
#include "app/sound/SoundPlayer.h"
#include "app/startup/GameScenes.h"
#include "app/startup/ProjectContext.h"
#include "app/startup/StartupHooks.h"
#include "battle/level/Level.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace RampartTests {

class GameRun {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    // Far more than the boot needs (a handful of frames); a hang fails instead of spinning.
    static constexpr int MaxBootFrames = 120;

    explicit GameRun(Engine::PrefsStore& store) : _prefs(store) {
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Rampart::App::Sound::SoundPlayer::ResetRunState();
        Rampart::App::Sound::SoundClips::RegisterAll();
        Rampart::App::RegisterGameScenes(_runtime.Scenes());
        _levelLoaded =
            Tq::EventManager::EventManager::Add(GameStatesEM::LevelLoaded, [this] { ++LevelLoads; });
    }
    ~GameRun() {
        _levelLoaded.Invoke();
        _runtime.Shutdown();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    void Boot() {
        ASSERT_NE(_runtime.Scenes().LoadSceneNow(Rampart::App::BootSceneName), nullptr);
        Rampart::App::Startup::RunStartupHooks();
    }

    void Frame(float seconds = FrameSeconds) {
        if (BeforeEachFrame) {
            BeforeEachFrame(_runtime);
        }
        _runtime.Step(seconds);
    }
    Engine::Runtime& Runtime() { return _runtime; }

    Rampart::App::Loading::LoadingScreen& Overlay() const {
        return *Rampart::App::Startup::ProjectContext::Instance()->LoadingScreen;
    }
    float Fill() const { return Overlay()._image->FillAmount(); }
    float Alpha() const { return Overlay()._canvasGroup->Alpha(); }

    // Steps until the loading screen has hidden again; the fills seen on the way, each
    // change once.
    std::vector<float> RunUntilLoaded() {
        std::vector<float> fills;
        for (int frame = 0; frame < MaxBootFrames; ++frame) {
            if (Rampart::App::Startup::ProjectContext::Instance() != nullptr) {
                if (fills.empty() || fills.back() != Fill()) {
                    fills.push_back(Fill());
                }
                if (!Overlay().IsRunning() && Corvane::Rampart::Core::Level::Instance() != nullptr) {
                    return fills;
                }
            }
            Frame();
        }
        ADD_FAILURE() << "the boot did not finish in " << MaxBootFrames << " frames";
        return fills;
    }

    int LevelLoads = 0;
    // What a run in a real window does before each frame: the window's events pumped.
    std::function<void(Engine::Runtime&)> BeforeEachFrame;

private:
    Engine::ScopedPlayerPrefs _prefs;
    Engine::Runtime _runtime;
    Tq::EventManager::Events::Dispose::Container::DisposeContainer _levelLoaded;
};

} // namespace RampartTests
