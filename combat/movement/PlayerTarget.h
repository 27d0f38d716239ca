#pragma once
// The transform of the player's object, for movers that search for the player: empty
// while there is no player.

#include "engine/objects/Ref.h"

namespace Engine {
class Transform;
}

namespace Rampart::Combat::Movement {

Engine::Ref<Engine::Transform> PlayerTransform();

} // namespace Rampart::Combat::Movement
