/*
 * Resolves its target when the step runs, not when it is made, then asks the engine to unload it
 * and waits. A scene that cannot be found only earns a warning, while an unload that fails is an
 * error.
 */
#include "app/loading/UnloadingScene.h"

#include "engine/log/Log.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <string>

namespace Rampart::App::Loading {

UnloadingScene::UnloadingScene(const Engine::Scene& scene) : _scene(scene.Handle()) {}

UnloadingScene::UnloadingScene(int sceneIndex) : _sceneIndex(sceneIndex) {}

Engine::Routine UnloadingScene::Load() {
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    Engine::Scene* scene =
        _sceneIndex < 0 ? scenes.GetSceneByHandle(_scene) : scenes.GetSceneByBuildIndex(_sceneIndex);
    // The persistent scene is refused here and takes the same path as a scene that is not found.
    if (!scene || scene == &scenes.PersistentScene()) {
        Engine::Log::Warning("UnloadingScene: no loaded scene {0}; nothing to unload",
                             _sceneIndex < 0 ? "of that handle"
                                             : "with build index " + std::to_string(_sceneIndex));
        co_return;
    }
    // Copied now, because the scene may no longer exist when the messages after the wait need its
    // name.
    const std::string name = scene->Name();
    Engine::SceneOperation operation = scenes.UnloadSceneAsync(*scene);
    co_await operation;
    if (!operation.Succeeded()) {
        Engine::Log::Error("UnloadingScene: the scene '{0}' was not unloaded ({1})", name, operation.Error());
        co_return;
    }
    Engine::Log::Info("UnloadingScene: scene '{0}' unloaded", name);
}

} // namespace Rampart::App::Loading
