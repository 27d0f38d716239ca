#pragma once
// The fight flow of a level scene, wired as the editor would: the fight camera (framed
// by the fight settings through its LrSettingsHandler), the transition that moves the
// view from the build camera to it and then starts the fight stage, and the opening cut
// scene. On the cut scene's transition the level shows the opening tower (the
// constructor configuration's OpeningTower beside the core, built without charge and
// never saved), the enemies attack it in the fight stage, and once the tower's health
// together falls below CutsceneSettings.HPPercentForEndCutScene the cut scene's overlay
// slows the game down; its end ends the cut scene, after which the next level loads.
//
// Part of the level scene's builders (GameSceneBuilders.h); it uses the level and its
// transition, the build stage's camera and tower constructor, the fight camera's
// settings handler (app/camerarig), the cut-scene overlay (app/cutscene) and the watch
// over the tower's health (ITowerHealthWatch, which the tutorial implements).

namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core {
class Level;
}

namespace Corvane::Rampart::Core::Scenes {

// Under `levelRoot`, for a level whose build stage, tower and fight manager are built.
void BuildFightFlow(Engine::SceneObject& levelRoot, Level& level);

} // namespace Corvane::Rampart::Core::Scenes
