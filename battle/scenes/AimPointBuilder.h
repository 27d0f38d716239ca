#pragma once
// The player's aim point in a level scene: the pointer's input handler it follows
// (one per level scene, the game's only reader of the dragged pointer), and the dragged
// point with its crosshair, built from primitive meshes: four arms around the middle,
// amber with a filling bar while the tower gets ready, red once it fires. The point
// starts over the field in front of the player's tower, in the fight's plane, where the
// enemies come from; it may be dragged as deep as they come.

namespace Engine {
class SceneObject;
}
namespace Corvane::Rampart::Core::Fighting::ShootingTarget {
class ShootingPointDrag;
}

namespace Corvane::Rampart::Core::Scenes {

// Under `levelRoot`: the "Input" object and the "ShootingPoint" object.
Fighting::ShootingTarget::ShootingPointDrag& BuildAimPoint(Engine::SceneObject& levelRoot);

} // namespace Corvane::Rampart::Core::Scenes
