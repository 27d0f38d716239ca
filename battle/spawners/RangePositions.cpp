#include "battle/spawners/RangePositions.h"

#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::Core::Fighting::Positions {

Engine::Vector3 RangePositions::GetPosition() {
    // Named draws: the order of the three is part of what a seeded fight repeats.
    const float x = Engine::Random::Range(-_range.x, _range.x);
    const float y = Engine::Random::Range(-_range.y, _range.y);
    const float z = Engine::Random::Range(-_range.z, _range.z);
    return GetTransform().Position() + Engine::Vector3{x, y, z};
}

bool RangePositions::InZRange(float z) const {
    const float centre = GetTransform().Position().z;
    return centre - _range.z < z && z < centre + _range.z;
}

} // namespace Corvane::Rampart::Core::Fighting::Positions
