#pragma once
// `FixedPositions`: a spawn place of a few fixed points, one chosen at random each time.

#include "battle/spawners/PositionHolder.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::Fighting::Positions {

class FixedPositions : public PositionHolder {
public:
    // Set in the editor.
    std::vector<Engine::Ref<Engine::Transform>> _positions;

    // The position of a uniformly random point of the list. A point that is gone, or an
    // empty list, gives the holder's own position (logged), so that an actor still
    // appears where the level placed its spawn place.
    Engine::Vector3 GetPosition() override;

    std::string TypeName() const override { return "FixedPositions"; }
};

} // namespace Corvane::Rampart::Core::Fighting::Positions
