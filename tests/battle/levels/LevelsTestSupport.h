#pragma once
// Level lists made in code and a headless engine with an in-memory save store, for the
// tests of the levels manager, the level loader and the game context.

#include "app/levels/LevelsConfig.h"
#include "app/levels/SceneLevelData.h"
#include "app/saving/SaveSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace RampartTests {

inline std::shared_ptr<Rampart::App::Levels::SceneLevelData> SceneLevel(int buildIndex, int environment) {
    auto level = std::make_shared<Rampart::App::Levels::SceneLevelData>();
    level->BuildIndex = buildIndex;
    level->EnvironmentScene = environment;
    return level;
}

// Tutorial level i plays build index 100 + i, main level i 200 + i; all share the
// environment scene 50.
inline Rampart::App::Levels::LevelsConfig MakeLevelsConfig(int tutorialCount, int mainCount) {
    Rampart::App::Levels::LevelsConfig config;
    for (int i = 0; i < tutorialCount; ++i) {
        config.Tutorial.push_back(SceneLevel(100 + i, 50));
    }
    for (int i = 0; i < mainCount; ++i) {
        config.Main.push_back(SceneLevel(200 + i, 50));
    }
    return config;
}

class LevelsFixture : public EngineFixture {
protected:
    LevelsFixture() { Rampart::App::Saving::SaveSystem::ResetForTests(); }
    // The objects go first, while the store and the level lists they read still exist.
    ~LevelsFixture() override {
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
};

} // namespace RampartTests
