#include "battle/fight/PositionHolder.h"

#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::Core::Fighting::Positions {

Engine::Vector3 FixedPositions::GetPosition() {
    // Points gone with their objects are no candidates.
    int live = 0;
    for (const Engine::Ref<Engine::Transform>& point : _positions) {
        live += point.IsAlive() ? 1 : 0;
    }
    if (live == 0) {
        return GetTransform().Position();
    }
    int pick = Engine::Random::Range(0, live);
    for (const Engine::Ref<Engine::Transform>& point : _positions) {
        if (const Engine::Transform* transform = point.Get(); transform != nullptr && pick-- == 0) {
            return transform->Position();
        }
    }
    return GetTransform().Position();
}

Engine::Vector3 RangePositions::GetPosition() {
    const Engine::Vector3 center = GetTransform().Position();
    return {center.x + Engine::Random::Range(-_range.x, _range.x),
            center.y + Engine::Random::Range(-_range.y, _range.y),
            center.z + Engine::Random::Range(-_range.z, _range.z)};
}

} // namespace Corvane::Rampart::Core::Fighting::Positions
