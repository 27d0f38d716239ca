#include "app/startup/GameScenes.h"

#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

namespace Rampart::App {

void RegisterGameScenes(Engine::SceneManager& scenes) {
    // The boot scene holds the start-up objects; it is never unloaded.
    scenes.RegisterScene(BootSceneName, BootSceneBuildIndex, [](Engine::Scene&) {});
}

} // namespace Rampart::App
