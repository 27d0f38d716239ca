#include "battle/context/GameContext.h"

#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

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
    Engine::Log::Info("GameContext: initialised on '{0}'", GetSceneObject().Name());
}

void GameContext::OnDestroy() {
    // A newer context may have taken over already; only this one's own slot is cleared.
    if (_instance.Get() == this) {
        _instance.Reset();
    }
}

} // namespace Corvane::Rampart::Core::Games
