/*
 * Finds a scene that is already open or loads it additively, then makes it active. What is kept
 * between calls is the scene's handle, not its pointer, and LoadedScene looks it up afresh each
 * time. Callers therefore wait for the routine to end and test the result for null, which is how
 * they learn of a failure.
 */
#include "app/loading/LoadingScene.h"

#include "app/loading/SceneExtensions.h"
#include "engine/log/Log.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <utility>

namespace Rampart::App::Loading {

LoadingScene::LoadingScene(std::string sceneName) : _sceneName(std::move(sceneName)) {}

LoadingScene::LoadingScene(int buildIndex) : _buildIndex(buildIndex) {}

Engine::Scene* LoadingScene::LoadedScene() const {
    return _loadedScene == 0 ? nullptr : Engine::SceneManager::Get().GetSceneByHandle(_loadedScene);
}

Engine::Routine LoadingScene::Load() {
    Engine::SceneManager& scenes = Engine::SceneManager::Get();
    // Only -1 selects the name; index 0 is an ordinary build index.
    const bool byName = _buildIndex == -1;
    const std::string label =
        byName ? "'" + _sceneName + "'" : "with build index " + std::to_string(_buildIndex);
    // Cleared first, so a repeated load that fails does not leave the previous scene's handle to
    // be taken for a success.
    _loadedScene = 0;

    Engine::Scene* found =
        byName ? scenes.GetSceneByName(_sceneName) : scenes.GetSceneByBuildIndex(_buildIndex);
    const bool wasLoaded = found != nullptr;
    if (!wasLoaded) {
        Engine::SceneOperation operation =
            byName ? scenes.LoadSceneAsync(_sceneName, Engine::LoadSceneMode::Additive)
                   : scenes.LoadSceneAsync(_buildIndex, Engine::LoadSceneMode::Additive);
        co_await operation;
        // A scene missing from the build fails at once (the engine says why); ending here
        // lets the overlay hide instead of waiting for a scene that never comes.
        if (!operation.Succeeded()) {
            Engine::Log::Error("LoadingScene: the scene {0} was not loaded ({1}); it is not made active",
                               label, operation.Error());
            co_return;
        }
        found = scenes.GetSceneByHandle(operation.SceneHandle());
        if (!found) {
            Engine::Log::Error("LoadingScene: the scene {0} was unloaded in the frame it loaded", label);
            co_return;
        }
    }
    // Reached by both paths, so a scene that was already open is also recorded and made active.
    _loadedScene = found->Handle();
    scenes.SetActiveScene(*found);
    Engine::Log::Info("LoadingScene: scene '{0}' {1}, now the active scene", found->Name(),
                      wasLoaded ? "was already loaded" : "loaded");
}

} // namespace Rampart::App::Loading
