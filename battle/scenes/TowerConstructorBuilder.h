#pragma once
// The build stage of a level scene: the player's tower, the build grid standing upright
// behind it (rows up, columns along the depth, the ground row on the ground), the zone
// unlocker with its framing box, the placer, the block shop with its module selector
// and tap placer, the build camera that frames the grid, and the tower constructor that
// ties them together and restores the saved tower when the level starts it.

namespace Engine {
class SceneObject;
}
namespace Corvane::Rampart::Core::Constructor {
class TowerConstructor;
}

namespace Corvane::Rampart::Core::Scenes {

// Builds the build stage under `levelRoot` and gives its tower constructor, with its
// grid, tower, zone unlocker, placer and shop set.
Constructor::TowerConstructor& BuildTowerConstructor(Engine::SceneObject& levelRoot);

} // namespace Corvane::Rampart::Core::Scenes
