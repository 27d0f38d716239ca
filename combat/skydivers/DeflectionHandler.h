#pragma once
// `DeflectionHandler`: the battle scene's two landing zones, one on each side of the
// tower (left: z > 0, right: z <= 0), toward which deflection zones steer skydivers.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting::Positions {
class RangePositions;
}

namespace Rampart::Combat::Skydivers {

class DeflectionHandler : public Engine::Behaviour {
public:
    using RangePositions = ::Corvane::Rampart::Core::Fighting::Positions::RangePositions;

    // Set in the editor.
    Engine::Ref<RangePositions> _leftLandingZone;
    Engine::Ref<RangePositions> _rightLandingZone;

    // Where a skydiver at `position` should head: straight down (0, -1, 0) when its z lies
    // within its side's zone, else the unit vector toward a random point of that zone,
    // or zero when that point is where it is. A side without its zone is a broken scene:
    // straight down (logged).
    Engine::Vector3 GetDeflectionDirection(Engine::Vector3 position) const;

    std::string TypeName() const override { return "DeflectionHandler"; }
};

} // namespace Rampart::Combat::Skydivers
