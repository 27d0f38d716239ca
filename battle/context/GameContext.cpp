/*
 * Runs a game scene's start, its trips to and from the map, and its access to visuals. Init checks
 * the two required managers, publishes the context through a shared instance slot, then starts
 * levels, states and, if set, the map. LoadMap and LoadLevel hand the project's loading screen an
 * unloading step followed by a loading one. VisualService builds its handler on first request, and
 * OnDestroy gives the slot back.
 */
#include "battle/context/GameContext.h"

#include "app/config/GameConfig.h"
#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingMapScene.h"
#include "app/loading/LoadingScreen.h"
#include "app/loading/UnloadingLevel.h"
#include "app/loading/UnloadingScene.h"
#include "app/saving/SaveSystem.h"
#include "app/startup/ProjectContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/loading/LoadingLevel.h"
#include "battle/states/GameStatesManager.h"
#include "core/visuals/VisualHandler.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "meta/map/MapProgressionManager.h"

#include <memory>

namespace Corvane::Rampart::Core::Games {

GameContext* GameContext::Instance() {
    return _instance.Get();
}

// Both managers are checked before anything changes, so a refused call leaves the instance slot as
// it was.
void GameContext::Init() {
    Levels::LevelsManager* levels = LevelsManager.Get();
    Umbra::Common::GameStatesManager* states = GameStatesManager.Get();
    if (!levels || !states) {
        Engine::ContractFailed(
            "GameContext::Init on '{0}' refused: no {1} is set; the scene builder sets both "
            "managers before the entry point runs",
            GetSceneObject().Name(), !levels ? "LevelsManager" : "GameStatesManager");
        return;
    }
    // Published before the managers start, so code they run during their own Init can already
    // reach this context through Instance().
    _instance = Engine::Ref<GameContext>(this);
    levels->Init();
    // The states receive the levels manager, which has had its Init by then; keep this order.
    states->Init(*levels);
    // The map manager is optional: without one the context still initialises.
    if (ProgressionMap::MapProgressionManager* map = MapProgressionManager.Get()) {
        map->Init(::Rampart::App::Config::GameConfig::Instance().MapSettings);
    }
    Engine::Log::Info("GameContext: initialised on '{0}'", GetSceneObject().Name());
}

namespace {

::Rampart::App::Loading::LoadingScreen* TripScreen(const char* trip) {
    auto* project = ::Rampart::App::Startup::ProjectContext::Instance();
    ::Rampart::App::Loading::LoadingScreen* screen = project ? project->LoadingScreen.Get() : nullptr;
    // A missing project context and a missing loading screen end alike: an error naming the trip,
    // and null, on which the callers drop the trip.
    if (!screen) {
        Engine::Log::Error("GameContext: no project context with a loading screen; {0} is not loaded", trip);
    }
    return screen;
}

} // namespace

void GameContext::LoadMap(bool isCutScene) {
    // The map's record and everything else on the file before the level goes: the map
    // scene reads the records as they stand.
    ::Rampart::App::Saving::SaveSystem::SaveAll();
    // The records are already saved here, even when no screen is found and the level stays.
    if (auto* screen = TripScreen("the progression map")) {
        screen->Execute({std::make_shared<::Rampart::App::Loading::UnloadingLevel>(),
                         std::make_shared<::Rampart::App::Loading::LoadingMapScene>(isCutScene)});
    }
}

void GameContext::LoadLevel() {
    if (auto* screen = TripScreen("the level")) {
        const int mapScene = ::Rampart::App::Levels::LevelsConfig::Instance().MapScene;
        screen->Execute({std::make_shared<::Rampart::App::Loading::UnloadingScene>(mapScene),
                         std::make_shared<Umbra::Common::Loading::LoadingLevel>(false)});
    }
}

::Rampart::Core::Visuals::IVisualService* GameContext::VisualService() {
    // Later calls get the same object, which the context keeps owning.
    if (_visualService) {
        return _visualService.get();
    }
    Levels::LevelsManager* levels = LevelsManager.Get();
    if (!levels) {
        Engine::ContractFailed(
            "GameContext::VisualService on '{0}' refused: no LevelsManager is set; the scene "
            "builder sets it before anything asks for looks",
            GetSceneObject().Name());
        return nullptr;
    }
    // Needs just the LevelsManager reference, so this works before Init too.
    _visualService = std::make_unique<::Rampart::Core::Visuals::VisualHandler>(*levels);
    return _visualService.get();
}

GameContext::GameContext() = default;
GameContext::~GameContext() = default;

void GameContext::OnDestroy() {
    // A newer context may have taken over already; only this one's own slot is cleared.
    if (_instance.Get() == this) {
        _instance.Reset();
    }
}

} // namespace Corvane::Rampart::Core::Games
