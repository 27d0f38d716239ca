#pragma once
// A headless game with an in-memory save store, an initialised game context whose
// levels manager sets the level value, and a recording analytics service in place of
// the outside SDKs.

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/Services.h"
#include "tests/battle/levels/LevelsTestSupport.h"

namespace RampartTests {

class AnalyticsFixture : public LevelsFixture {
protected:
    AnalyticsFixture() {
        Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
        context = &game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        levelsManager = &game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        auto& states = game.AddComponent<Umbra::Common::GameStatesManager>();
        context->LevelsManager = levelsManager;
        context->GameStatesManager = &states;
        context->Init();
        levelsManager->Init(levels);
    }

    // Sets the level value (the completed levels) and tells the bus a level loaded.
    void LoadLevel(int levelValue) {
        levelsManager->SetCompletedLevels(levelValue);
        Raise(GameStatesEM::LevelLoaded);
    }
    static void Raise(GameStatesEM key) { Tq::EventManager::EventManager::Invoke(key); }

    Rampart::App::Levels::LevelsConfig levels = MakeLevelsConfig(2, 3);
    Corvane::Rampart::Core::Games::GameContext* context = nullptr;
    Corvane::Rampart::Core::Levels::LevelsManager* levelsManager = nullptr;
    Engine::Services::RecordingAnalytics analytics;
    Engine::Services::ScopedService<Engine::Services::IAnalytics> installed{analytics};
};

} // namespace RampartTests
