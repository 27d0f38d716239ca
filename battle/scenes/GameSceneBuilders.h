#pragma once
// The builders of the tower game's scenes: the game scene (its entry point, the
// game context with the long-lived managers and the main camera), the environment scene the levels stand
// in, and the level scenes, whose root carries the level controller and the build stage
// (TowerConstructorBuilder.h). The scene list
// (app/startup/GameScenes.cpp) registers them under the names and build indexes the
// levels configuration refers to.
//
// This folder owns those builders. It uses the game context, the levels manager, the
// game-states manager, the level controller, the game scene's entry point, and the
// tower, the build grid, its zones, placer, camera framing and tower constructor.

namespace Engine {
class Scene;
}

namespace Corvane::Rampart::Core::Scenes {

void BuildGameScene(Engine::Scene& scene);
void BuildEnvironmentScene(Engine::Scene& scene);
// A level scene: one root object named after the scene, carrying the level, with the
// build stage under it.
void BuildLevelScene(Engine::Scene& scene);

} // namespace Corvane::Rampart::Core::Scenes
