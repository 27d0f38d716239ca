#pragma once
// A game scene's context with its two managers over level lists of the test's own,
// and a set of level scenes (an environment scene, level scenes with a recording level
// on their root, one level scene without a level), for the tests of the level loader.

#include "app/loading/IAsyncOperation.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelBase.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace RampartTests {

// Notes each start in the journal with the scene it is in and how many extensions it got.
class RecordingLevel : public Corvane::Rampart::Core::Levels::LevelBase {
public:
    void Init(const std::vector<Rampart::App::Levels::AdditionData>& data) override {
        ++Inits;
        Journal().push_back("Init " + GetSceneObject().GetScene().Name() + " with " +
                            std::to_string(data.size()));
    }
    int Inits = 0;
};

// Runs an operation's routine; stands for the overlay that owns it in the game.
class OperationRunner : public Engine::Behaviour {
public:
    Engine::RoutineHandle Run(Rampart::App::Loading::IAsyncOperation& operation) {
        return StartCoroutine(operation.Load());
    }
};

class LevelLoadingFixture : public LevelsFixture {
protected:
    static constexpr int EnvironmentIndex = 50;
    static constexpr int BareLevelIndex = 300;

    LevelLoadingFixture() {
        RegisterScene("Environment_Test", EnvironmentIndex, false);
        for (int i = 0; i < 2; ++i) {
            RegisterScene("Level_T" + std::to_string(i), 100 + i, true);
        }
        for (int i = 0; i < 3; ++i) {
            RegisterScene("Level_M" + std::to_string(i), 200 + i, true);
        }
        RegisterScene("Level_Bare", BareLevelIndex, false);
        levels.Tutorial[0]->AdditionsData.resize(2);

        Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
        context = &game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        levelsManager = &game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        statesManager = &game.AddComponent<Umbra::Common::GameStatesManager>();
        context->LevelsManager = levelsManager;
        context->GameStatesManager = statesManager;
        runner = &Engine::SceneObject::Create("Runner").AddComponent<OperationRunner>();

        Tq::EventManager::EventManager::Add(GameStatesEM::LevelLoaded, [] {
            Journal().push_back("LevelLoaded");
        }).AddTo(_disposal);
    }

    // What the game entry point does, then the test's level lists in place of the asset.
    void StartGame() {
        context->Init();
        levelsManager->Init(levels);
    }

    int OpenScenes() { return runtime.Scenes().SceneCount(); }
    const std::string& ActiveName() { return runtime.Scenes().GetActiveScene().Name(); }

    // Frames until the routine has ended, at most `limit`.
    void RunToEnd(const Engine::RoutineHandle& handle, int limit = 20) {
        for (int i = 0; i < limit && handle.IsRunning(); ++i) {
            Frames(1);
        }
        EXPECT_FALSE(handle.IsRunning()) << "the load did not end";
    }

    Rampart::App::Levels::LevelsConfig levels = MakeLevelsConfig(2, 3);
    std::map<std::string, int> builds;
    Corvane::Rampart::Core::Games::GameContext* context = nullptr;
    Corvane::Rampart::Core::Levels::LevelsManager* levelsManager = nullptr;
    Umbra::Common::GameStatesManager* statesManager = nullptr;
    OperationRunner* runner = nullptr;

private:
    void RegisterScene(const std::string& name, int buildIndex, bool withLevel) {
        runtime.Scenes().RegisterScene(name, buildIndex, [this, name, withLevel](Engine::Scene&) {
            ++builds[name];
            Journal().push_back("Build " + name);
            Engine::SceneObject& root = Engine::SceneObject::Create(name + " Root");
            if (withLevel) {
                root.AddComponent<RecordingLevel>();
            }
        });
    }

    Tq::EventManager::EventDisposal _disposal;
};

} // namespace RampartTests
