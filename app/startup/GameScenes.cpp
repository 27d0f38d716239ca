/*
 * Holds the table of scene names, build indexes and builder functions, and registers each row with
 * the scene manager in table order.
 */
#include "app/startup/GameScenes.h"

#include "app/startup/BootScene.h"
#include "battle/scenes/GameSceneBuilders.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "ui/map/MapSceneBuilder.h"
#include "ui/scenes/UISceneBuilder.h"

#include <array>

namespace Rampart::App {

namespace {

struct SceneEntry {
    const char* Name;
    int BuildIndex;
    void (*Build)(Engine::Scene& scene);
};

namespace GameScenes = Corvane::Rampart::Core::Scenes;

// Indexes are written out, not taken from the position, so a row can move but its number must
// stay: the levels configuration refers to scenes by it. Level_1 to Level_8 hold 6 to 13, the
// level number plus 5, while the tutorial has 4. All levels share one builder.
constexpr std::array Scenes{
    SceneEntry{BootSceneName, BootSceneBuildIndex, &Startup::BuildBootScene},
    SceneEntry{"UI", 1, &UI::Scenes::BuildUIScene},
    SceneEntry{"Game", 2, &GameScenes::BuildGameScene},
    SceneEntry{"Environment_Default", 3, &GameScenes::BuildEnvironmentScene},
    SceneEntry{"Level_Tutorial", 4, &GameScenes::BuildLevelScene},
    SceneEntry{"Map", 5, &UI::Map::BuildMapScene},
    SceneEntry{"Level_1", 6, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_2", 7, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_3", 8, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_4", 9, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_5", 10, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_6", 11, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_7", 12, &GameScenes::BuildLevelScene},
    SceneEntry{"Level_8", 13, &GameScenes::BuildLevelScene},
};

} // namespace

void RegisterGameScenes(Engine::SceneManager& scenes) {
    for (const SceneEntry& entry : Scenes) {
        scenes.RegisterScene(entry.Name, entry.BuildIndex, entry.Build);
    }
}

} // namespace Rampart::App
