#pragma once
// `PathFinder`: tells a path movement which point comes next.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::Combat::Movement {

class PathFinder : public Engine::Behaviour {
public:
    // The next point in world space, or false with (0, 0, 0) when there is none.
    virtual bool TryGetNextPoint(Engine::Vector3& nextPoint) = 0;

protected:
    PathFinder() = default;
};

} // namespace Rampart::Combat::Movement
