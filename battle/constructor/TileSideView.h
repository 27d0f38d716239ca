#pragma once
// `TileSideView`: the arrow of a build tile that points to the side of the open zone on
// which the tile lies. Only the three straight sides have a direction: a diagonal side
// is a mistake of the caller and raises an error naming it.

#include "battle/constructor/GridSide.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::Constructor {

class TileSideView final : public Engine::Behaviour {
public:
    // Set in the editor: the arrow, which points along its local −x and lies in its
    // local x–y plane.
    Engine::Ref<Engine::Transform> _view;

    // Turns the arrow (its world rotation) to point to `side`. LeftUp, RightUp and any
    // other value throw Rampart::Core::Extensions::ArgumentOutOfRangeError carrying the
    // value, and the arrow stays as it was.
    void UpdateView(GridSide side);

    std::string TypeName() const override { return "TileSideView"; }
};

} // namespace Corvane::Rampart::Core::Constructor
