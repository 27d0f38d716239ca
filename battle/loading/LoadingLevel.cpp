/*
 * Runs one level change as a coroutine. The constructor captures the levels manager and the level
 * data; Load then waits for its turn, closes the old scenes unless this is the first load, opens
 * the environment scene and then the level scene, and finally activates the level scene, updates
 * the manager and starts the level. A check that fails on the way logs an error and ends the
 * routine early, so the LevelLoaded event is raised only after the level's Init has returned.
 */
#include "battle/loading/LoadingLevel.h"

#include "app/levels/SceneLevelData.h"
#include "app/loading/LoadingScene.h"
#include "app/loading/SceneExtensions.h"
#include "app/loading/UnloadingScene.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelBase.h"
#include "battle/levels/LevelsManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <string>

namespace Umbra::Common::Loading {
namespace {

using Rampart::App::Loading::LoadingScene;
using Rampart::App::Loading::SceneExtensions;
using Rampart::App::Loading::UnloadingScene;

// Loads are taken one at a time: the scene checks of a load that starts while another
// is still waiting for its scenes would not see them yet, and would open second
// copies. Cleared with the routine's frame, so a load stopped half-way (its owner
// gone) does not hold the next one back.
bool levelLoadRunning = false;

// Holds the turn for as long as the object lives. As a local of the coroutine it is destroyed on
// each co_return and also when a suspended frame is destroyed, so no exit path has to clear the
// flag by hand. Copying is deleted because the end of a copy would clear the flag while the
// original still holds the turn.
class LoadTurn {
public:
    LoadTurn() { levelLoadRunning = true; }
    ~LoadTurn() { levelLoadRunning = false; }
    LoadTurn(const LoadTurn&) = delete;
    LoadTurn& operator=(const LoadTurn&) = delete;
};

bool NoLoadRunning() {
    return !levelLoadRunning;
}

// Unloads the first loaded scene whose trimmed name begins with `prefix`, waiting for it.
Engine::Routine UnloadFirstBeginningWith(const char* prefix) {
    Engine::Scene* scene = SceneExtensions::HasSceneBeginningWith(prefix);
    if (!scene) {
        Engine::Log::Info("LoadingLevel: no '{0}…' scene open; nothing to unload", prefix);
        co_return;
    }
    Engine::Log::Info("LoadingLevel: unloading scene '{0}'", scene->Name());
    // The operation is a local of this coroutine, so it stays alive in the frame until its awaited
    // Load has finished.
    UnloadingScene unloading(*scene);
    co_await unloading.Load();
}

} // namespace

LoadingLevel::LoadingLevel(bool isFirstLoad) : _isFirstLoad(isFirstLoad) {
    using Corvane::Rampart::Core::Games::GameContext;
    GameContext* context = GameContext::Instance();
    auto* manager = context ? context->LevelsManager.Get() : nullptr;
    if (!manager || !manager->IsInitialised()) {
        // Both members stay null on this path. Load tests them first, so a load built too early
        // ends with an error instead of using a null manager.
        Engine::ContractFailed("LoadingLevel: built before the game context and its levels manager were "
                               "initialised; run GameContext::Init first. This load will do nothing");
        return;
    }
    _levelsManager = manager;
    _levelData = manager->GetCurrentLevelData();
}

Engine::Routine LoadingLevel::CleanUp() {
    co_await UnloadFirstBeginningWith(ENVIRONMENT_NAME);
    co_await UnloadFirstBeginningWith(LEVEL_NAME);
}

Engine::Routine LoadingLevel::Load() {
    if (!_levelsManager || !_levelData) {
        Engine::Log::Error(
            "LoadingLevel: no level to load (no initialised game context, or the current level "
            "is not scene level data); nothing is loaded");
        co_return;
    }
    if (levelLoadRunning) {
        Engine::Log::Info("LoadingLevel: another level load is running; waiting for it to end");
    }
    // Checked again after each wake: two loads waiting for the same one may wake in one frame.
    while (levelLoadRunning) {
        Engine::WaitForCondition turn([](const void*) { return NoLoadRunning(); }, nullptr);
        co_await turn;
    }
    // Nothing suspends between the loop's last check and this line, so with routines resumed on
    // one thread no other load can take the turn in between.
    LoadTurn loadTurn;

    if (!_isFirstLoad) {
        Engine::Log::Info("LoadingLevel: closing the previous level");
        co_await CleanUp();
    }

    // After a first load's skipped CleanUp, scenes may be open already; they are reused here
    // rather than opened twice.
    if (Engine::Scene* open = SceneExtensions::HasSceneBeginningWith(ENVIRONMENT_NAME)) {
        Engine::Log::Info("LoadingLevel: environment scene '{0}' is already open", open->Name());
    } else {
        Engine::Log::Info("LoadingLevel: loading the environment scene, build index {0}",
                          _levelData->EnvironmentScene);
        LoadingScene environment(_levelData->EnvironmentScene);
        co_await environment.Load();
    }

    int levelHandle = 0;
    // The match is by name prefix, not by build index: an open scene called "Level_07" is accepted
    // whatever BuildIndex says. That is why a later load has to run CleanUp first, or it would
    // take the previous level for the new one.
    if (Engine::Scene* open = SceneExtensions::HasSceneBeginningWith(LEVEL_NAME)) {
        Engine::Log::Info("LoadingLevel: level scene '{0}' is already open", open->Name());
        levelHandle = open->Handle();
    } else {
        Engine::Log::Info("LoadingLevel: loading the level scene, build index {0}", _levelData->BuildIndex);
        LoadingScene level(_levelData->BuildIndex);
        co_await level.Load();
        levelHandle = level.LoadedSceneHandle();
    }
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    // Both branches above leave a handle, with 0 for no scene, so this one lookup covers a reused
    // scene and a freshly loaded one.
    Engine::Scene* levelScene = levelHandle == 0 ? nullptr : scenes.GetSceneByHandle(levelHandle);
    if (!levelScene) {
        Engine::Log::Error("LoadingLevel: the level scene with build index {0} is not open; the level is not "
                           "started",
                           _levelData->BuildIndex);
        co_return;
    }
    // The waits above can span many frames and the manager is only followed by reference, so it is
    // fetched again instead of relying on the check at the top.
    auto* manager = _levelsManager.Get();
    if (!manager) {
        Engine::Log::Error("LoadingLevel: the levels manager is gone; the level is not started");
        co_return;
    }

    // The scene is activated and the manager updated before Init runs, so level code that reads
    // the scene name or the load count sees the new values. The count also rises when the scene
    // turns out to have no LevelBase.
    scenes.SetActiveScene(*levelScene);
    manager->SetCurrentSceneName(levelScene->Name());
    manager->SetNumberOfTimesLevelWasLoaded(manager->NumberOfTimesLevelWasLoaded() + 1);
    Engine::Log::Info("LoadingLevel: level scene '{0}' is active (level loads this run: {1})",
                      levelScene->Name(), manager->NumberOfTimesLevelWasLoaded());

    auto* level = SceneExtensions::GetRoot<Corvane::Rampart::Core::Levels::LevelBase>(*levelScene);
    if (!level) {
        Engine::Log::Error("LoadingLevel: the level scene '{0}' has no root object carrying a LevelBase; the "
                           "level is not started and no level-loaded event is raised",
                           levelScene->Name());
        co_return;
    }
    Engine::Log::Info("LoadingLevel: starting the level on '{0}'", level->GetSceneObject().Name());
    level->Init(_levelData->AdditionsData);

    Engine::Log::Info("LoadingLevel: level loaded");
    // The turn is still held while listeners run: a load started from one of them waits until this
    // routine's frame has ended.
    Tq::EventManager::EventManager::Invoke(GameStatesEM::LevelLoaded);
}

} // namespace Umbra::Common::Loading
