/*
 * Picks a random point in a box around the object's position, drawing each axis on its own; the
 * object's rotation and scale are not applied.
 */
#include "battle/fight/PositionHolder.h"

#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::Core::Fighting::Positions {

Engine::Vector3 RangePositions::GetPosition() {
    const Engine::Vector3 center = GetTransform().Position();
    return {center.x + Engine::Random::Range(-_range.x, _range.x),
            center.y + Engine::Random::Range(-_range.y, _range.y),
            center.z + Engine::Random::Range(-_range.z, _range.z)};
}

} // namespace Corvane::Rampart::Core::Fighting::Positions
