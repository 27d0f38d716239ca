#pragma once
// `UnloadingScene`: unloads one scene, given as a loaded scene or by build index, and
// waits until the engine has finished.

#include "app/loading/IAsyncOperation.h"

namespace Engine {
class Scene;
}

namespace Rampart::App::Loading {

class UnloadingScene final : public IAsyncOperation {
public:
    // The scene is remembered by its handle: if it is gone by the time the step runs,
    // there is nothing to unload.
    explicit UnloadingScene(const Engine::Scene& scene);
    explicit UnloadingScene(int sceneIndex);

    // Ends once the unload is done, or at once when there is no such loaded scene
    // (logged).
    Engine::Routine Load() override;

private:
    int _scene = 0;
    // -1: the scene is taken by its handle.
    int _sceneIndex = -1;
};

} // namespace Rampart::App::Loading
