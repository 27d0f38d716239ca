#include "battle/context/GameContext.h"

#include "app/config/GameConfig.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "core/visuals/VisualHandler.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "meta/map/MapProgressionManager.h"

namespace Corvane::Rampart::Core::Games {

GameContext* GameContext::Instance() {
    return _instance.Get();
}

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
    _instance = Engine::Ref<GameContext>(this);
    levels->Init();
    states->Init(*levels);
    if (ProgressionMap::MapProgressionManager* map = MapProgressionManager.Get()) {
        map->Init(::Rampart::App::Config::GameConfig::Instance().MapSettings);
    }
    Engine::Log::Info("GameContext: initialised on '{0}'", GetSceneObject().Name());
}

::Rampart::Core::Visuals::IVisualService* GameContext::VisualService() {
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
