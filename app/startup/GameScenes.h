#pragma once
// The game's scene list: what the editor's build settings were on the phone. Each
// scene is a builder registered under its name and build index; the boot scene is
// index 0 and is the first scene the executable loads. The levels configuration
// (resources/Configs/LevelsConfig.json) names the user-interface and game scenes and
// gives the level and environment scenes by these build indexes.
//
// The list is the one place that names every scene, so it calls the builders of the
// later folders (battle/scenes, ui/map, ui/scenes). Uses the engine's scene manager.

namespace Engine {
class SceneManager;
}

namespace Rampart::App {

inline constexpr const char* BootSceneName = "Boot";
inline constexpr int BootSceneBuildIndex = 0;

// Registers every scene of the game with `scenes`.
void RegisterGameScenes(Engine::SceneManager& scenes);

} // namespace Rampart::App
