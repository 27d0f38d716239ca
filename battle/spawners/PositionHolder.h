#pragma once
// `PositionHolder`: where a spawner puts a new actor: one of a few fixed points
// (`FixedPositions`) or a random point inside a box (`RangePositions`). A spawn preset
// lists the holders of one spawn type, and the spawner asks a random one of them.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

namespace Corvane::Rampart::Core::Fighting::Positions {

class PositionHolder : public Engine::Behaviour {
public:
    // The colour holders draw their area in while a level is laid out.
    static constexpr Engine::Color GizmoColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // A world position.
    virtual Engine::Vector3 GetPosition() = 0;

protected:
    PositionHolder() = default;
};

} // namespace Corvane::Rampart::Core::Fighting::Positions
