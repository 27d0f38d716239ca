/*
 * Passes the configured scene name to a LoadingScene and waits for it; a failed load is logged
 * there, and this step simply ends.
 */
#include "app/loading/LoadingUIScene.h"

#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingScene.h"
#include "engine/log/Log.h"

#include <utility>

namespace Rampart::App::Loading {

Engine::Routine LoadingUIScene::Load() {
    LoadingScene scene(Levels::LevelsConfig::Instance().UIScene);
    Engine::Log::Info("LoadingUIScene: opening the user-interface scene");
    Engine::Routine step = scene.Load();
    co_await std::move(step);
}

} // namespace Rampart::App::Loading
