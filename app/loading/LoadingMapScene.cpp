/*
 * Turns a configured build index into a running map: LoadingScene opens the scene or finds it
 * open, then the entry object on a root is given the cut-scene flag. Either check that fails logs
 * and ends the routine, so Init runs only on an entry object that was found.
 */
#include "app/loading/LoadingMapScene.h"

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScene.h"
#include "app/loading/SceneExtensions.h"
#include "engine/log/Log.h"
#include "engine/scenes/Scene.h"
#include "meta/map/scene/MapEnterPoint.h"

#include <utility>

namespace Rampart::App::Loading {

Engine::Routine LoadingMapScene::Load() {
    const int buildIndex = Levels::LevelsConfig::Instance().MapScene;
    LoadingScene loading(buildIndex);
    {
        Engine::Routine step = loading.Load();
        co_await std::move(step);
    }
    Engine::Scene* scene = loading.LoadedScene();
    if (!scene) {
        Engine::Log::Error("LoadingMapScene: the map scene (build index {0}) did not load; the map is not "
                           "started",
                           buildIndex);
        co_return;
    }
    auto* entry = SceneExtensions::GetRoot<Corvane::Rampart::Core::ProgressionMap::MapEnterPoint>(*scene);
    if (!entry) {
        Engine::Log::Error("LoadingMapScene: the map scene '{0}' has no MapEnterPoint on a root object; the "
                           "map is not started",
                           scene->Name());
        co_return;
    }
    // Runs on each load, also when LoadingScene found the map scene already open.
    entry->Init(_isCutScene);
}

} // namespace Rampart::App::Loading
