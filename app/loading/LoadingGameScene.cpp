#include "app/loading/LoadingGameScene.h"

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScene.h"
#include "app/loading/SceneExtensions.h"
#include "battle/context/EnterPoint.h"
#include "battle/loading/LoadingLevel.h"
#include "engine/log/Log.h"
#include "engine/scenes/Scene.h"

#include <string>
#include <utility>

namespace Rampart::App::Loading {

LoadingGameScene::LoadingGameScene()
    : _makeLevelLoad([] { return std::make_unique<Umbra::Common::Loading::LoadingLevel>(true); }) {}

LoadingGameScene::LoadingGameScene(LevelLoadFactory makeLevelLoad)
    : _makeLevelLoad(std::move(makeLevelLoad)) {}

Engine::Routine LoadingGameScene::Load() {
    const std::string sceneName = Levels::LevelsConfig::Instance().GameScene;
    LoadingScene loading(sceneName);
    {
        Engine::Routine step = loading.Load();
        co_await std::move(step);
    }
    Engine::Scene* scene = loading.LoadedScene();
    if (!scene) {
        Engine::Log::Error("LoadingGameScene: the game scene '{0}' did not load; "
                           "no level is loaded",
                           sceneName);
        co_return;
    }
    auto* entry = SceneExtensions::GetRoot<Corvane::Rampart::Core::EnterPoint>(*scene);
    if (!entry) {
        Engine::Log::Error("LoadingGameScene: the game scene '{0}' has no "
                           "EnterPoint on a root object; the game "
                           "is not started and no level is loaded",
                           sceneName);
        co_return;
    }
    Engine::Log::Info("LoadingGameScene: starting the game scene '{0}' through '{1}'", sceneName,
                      entry->GetSceneObject().Name());
    entry->Init();
    std::unique_ptr<IAsyncOperation> level = _makeLevelLoad ? _makeLevelLoad() : nullptr;
    if (!level) {
        co_return;
    }
    Engine::Routine levelLoad = level->Load();
    co_await std::move(levelLoad);
}

} // namespace Rampart::App::Loading
