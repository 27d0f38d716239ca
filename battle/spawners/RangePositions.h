#pragma once
// `RangePositions`: a spawn place that is a box around the holder: each axis drawn
// on its own within plus or minus the range. Skydivers' deflection also asks whether a
// height lies within its z range.

#include "battle/spawners/PositionHolder.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting::Positions {

class RangePositions : public PositionHolder {
public:
    // Set in the editor: half the box's size per axis, world units.
    Engine::Vector3 _range;

    // The holder's position plus, per axis independently, a uniform offset in
    // [-range, +range] (x, then y, then z drawn).
    Engine::Vector3 GetPosition() override;
    // Own z - range.z < z < own z + range.z, both bounds excluded.
    bool InZRange(float z) const;

    std::string TypeName() const override { return "RangePositions"; }
};

} // namespace Corvane::Rampart::Core::Fighting::Positions
