/*
 * Brings the game scene up in a fixed order: load it through LoadingScene, find the entry object
 * on its roots, start that object, then run whatever level operation the factory makes. Scene
 * names whose load is in progress sit in one list shared by all instances, which is how a nested
 * request for the same scene is recognised. A scene that fails to load or lacks an entry object
 * ends the routine before the next step.
 */
#include "app/loading/LoadingGameScene.h"

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScene.h"
#include "app/loading/SceneExtensions.h"
#include "battle/context/EnterPoint.h"
#include "battle/loading/LoadingLevel.h"
#include "engine/log/Log.h"
#include "engine/scenes/Scene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Rampart::App::Loading {

namespace {

// The game scenes whose load is running. A scene's entry object that loads that same
// scene again from its Init (a boot scene named as the game scene does) would
// otherwise start the load again inside itself, without end.
std::vector<std::string>& ScenesLoading() {
    static std::vector<std::string> names;
    return names;
}

// Held in the load's frame, so a load stopped half way (its owner gone) lets go too.
class LoadingMark {
public:
    explicit LoadingMark(std::string sceneName) : _sceneName(std::move(sceneName)) {
        ScenesLoading().push_back(_sceneName);
    }
    ~LoadingMark() {
        std::vector<std::string>& names = ScenesLoading();
        // The constructor put the name in, so the search finds it; erase must not be given end().
        // One entry goes per mark.
        names.erase(std::find(names.begin(), names.end(), _sceneName));
    }
    // A copy would erase the name a second time in its destructor.
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::string _sceneName;
};

bool IsLoading(const std::string& sceneName) {
    const std::vector<std::string>& names = ScenesLoading();
    return std::find(names.begin(), names.end(), sceneName) != names.end();
}

} // namespace

LoadingGameScene::LoadingGameScene()
    : _makeLevelLoad([] { return std::make_unique<Umbra::Common::Loading::LoadingLevel>(true); }) {}

LoadingGameScene::LoadingGameScene(LevelLoadFactory makeLevelLoad)
    : _makeLevelLoad(std::move(makeLevelLoad)) {}

Engine::Routine LoadingGameScene::Load() {
    const std::string sceneName = Levels::LevelsConfig::Instance().GameScene;
    if (IsLoading(sceneName)) {
        Engine::Log::Error("LoadingGameScene: the game scene '{0}' is asked to load again while its own "
                           "load is running (its entry object loads it); refused. Name another scene as "
                           "the game scene, or start the load from outside the scene",
                           sceneName);
        co_return;
    }
    // Has to follow the check above, or the load would find its own mark and refuse itself. It
    // stays until the routine ends, so it covers Init and the level load as well as the scene
    // load.
    LoadingMark mark(sceneName);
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
    // An empty factory is not called, since that would throw, and a factory may also return null.
    // Either way the scene stays started and no level is loaded.
    std::unique_ptr<IAsyncOperation> level = _makeLevelLoad ? _makeLevelLoad() : nullptr;
    if (!level) {
        co_return;
    }
    Engine::Routine levelLoad = level->Load();
    co_await std::move(levelLoad);
}

} // namespace Rampart::App::Loading
