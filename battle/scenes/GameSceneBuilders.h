#pragma once
// The builders of the tower game's scenes: the game scene (its entry point, the
// game context with the long-lived managers and the main camera), the environment scene the levels stand
// in, and the level scenes, whose root carries the level controller. The scene list
// (app/startup/GameScenes.cpp) registers them under the names and build indexes the
// levels configuration refers to.
//
// This folder owns those builders. It uses the game context, the levels manager, the
// game-states manager, the level controller, the fight manager, the game scene's entry
// point, and the build stage (the tower, the build grid, its zones, placer, camera
// framing and tower constructor: TowerConstructorBuilder.h).

#include <string>

namespace Engine {
class Scene;
}

namespace Corvane::Rampart::Core {
class Level;
}

namespace Corvane::Rampart::Core::Scenes {

void BuildGameScene(Engine::Scene& scene);
void BuildEnvironmentScene(Engine::Scene& scene);
// A level scene: the level's objects (BuildLevel) under a root named after the scene.
void BuildLevelScene(Engine::Scene& scene);
// The objects of a level, wired as a level scene holds them, under one root object
// `name` carrying the level: in the scene being built now, else in the active scene.
// The level, the fight manager and the build stage (the player's tower, the build grid
// standing upright, rows up and columns along the depth, the zones, the placer, and the
// build camera framing the whole grid at the portrait picture, which the main camera's
// rig brain shows), tied together by the tower constructor, and the player's dragged aim
// point with its pointer input (AimPointBuilder.h), which the tower fires at and the
// fight manager places. Registers the build stage's assets when they are not (the tile
// template).
Level& BuildLevel(const std::string& name);

} // namespace Corvane::Rampart::Core::Scenes
