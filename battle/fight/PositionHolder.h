#pragma once
// `PositionHolder`: a source of world positions where things of the fight appear (the
// buff crates' drop points; the enemies' spawn points join with the spawners).
// `RangePositions` answers a random point of the box of half-size `_range` around its
// own position.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting::Positions {

class PositionHolder : public Engine::Behaviour {
public:
    virtual Engine::Vector3 GetPosition() = 0;

protected:
    PositionHolder() = default;
};

class RangePositions final : public PositionHolder {
public:
    // Set in the builder: the box's half-size on each axis.
    Engine::Vector3 _range;

    // Own position plus, on each axis, a uniform offset in [−range, +range].
    Engine::Vector3 GetPosition() override;

    std::string TypeName() const override { return "RangePositions"; }
};

} // namespace Corvane::Rampart::Core::Fighting::Positions
