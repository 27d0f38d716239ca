/*
 * Gives an actor one of a list of points, drawn anew on each call, with the holder's own position
 * as the fallback.
 */
#include "battle/spawners/FixedPositions.h"

#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::Core::Fighting::Positions {

Engine::Vector3 FixedPositions::GetPosition() {
    if (_positions.empty()) {
        Engine::Log::Warning("'{0}' has no fixed points; the actor appears at the holder itself", Name());
        return GetTransform().Position();
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_positions.size()));
    // The drawn point may have been destroyed since the list was set; in that case no second draw
    // is made.
    if (const Engine::Transform* point = _positions[static_cast<std::size_t>(index)].Get()) {
        return point->Position();
    }
    Engine::Log::Warning("'{0}': its point {1} is gone; the actor appears at the holder itself", Name(),
                         index);
    return GetTransform().Position();
}

} // namespace Corvane::Rampart::Core::Fighting::Positions
