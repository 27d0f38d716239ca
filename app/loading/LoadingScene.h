#pragma once
// `LoadingScene`: loads one scene additively (by name, or by build index when one is
// given) unless a loaded scene already matches, and makes it the active scene.

#include "app/loading/IAsyncOperation.h"

#include <string>

namespace Engine {
class Scene;
}

namespace Rampart::App::Loading {

class LoadingScene final : public IAsyncOperation {
public:
    explicit LoadingScene(std::string sceneName);
    explicit LoadingScene(int buildIndex);

    Engine::Routine Load() override;

    // The scene found or loaded, once `Load()` has ended; null before, when the load
    // failed, or after that scene has been unloaded.
    Engine::Scene* LoadedScene() const;
    // The loaded scene's handle (0 until loaded), stable across frames.
    int LoadedSceneHandle() const { return _loadedScene; }

private:
    std::string _sceneName;
    // -1: the scene is taken by name.
    int _buildIndex = -1;
    int _loadedScene = 0;
};

} // namespace Rampart::App::Loading
