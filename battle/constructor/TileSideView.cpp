/*
 * Turns a tile's arrow by mapping a straight side to a fixed world rotation. The rotation is
 * chosen before the view is looked at, so a wrong side throws even on a tile that has no arrow.
 */
#include "battle/constructor/TileSideView.h"

#include "core/extensions/ArgumentOutOfRangeError.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

#include <fmt/format.h>

namespace Corvane::Rampart::Core::Constructor {
namespace {

// World rotations of the upright build area's arrow: it points toward the world's
// front (+z, the grid's left), back (−z, the grid's right) or up.
constexpr Engine::Quaternion LeftRotation{0.0f, -0.70711f, 0.0f, -0.70711f};
// A half turn about the diagonal between x and z: local −x goes to world −z, and the arrow's plane
// stays upright.
constexpr Engine::Quaternion RightRotation{-0.70711f, 0.0f, -0.70711f, 0.0f};
// Local −x goes to world +y and local y to world −z.
constexpr Engine::Quaternion TopRotation{-0.5f, 0.5f, -0.5f, 0.5f};

const char* NameOf(GridSide side) {
    switch (side) {
    case GridSide::LeftUp:
        return "LeftUp";
    case GridSide::RightUp:
        return "RightUp";
    default:
        return "not a side";
    }
}

} // namespace

void TileSideView::UpdateView(GridSide side) {
    Engine::Quaternion rotation;
    switch (side) {
    case GridSide::Left:
        rotation = LeftRotation;
        break;
    case GridSide::Right:
        rotation = RightRotation;
        break;
    case GridSide::Top:
        rotation = TopRotation;
        break;
    default:
        throw ::Rampart::Core::Extensions::ArgumentOutOfRangeError(
            "side", fmt::format("{}: the side {} ({}) has no arrow direction; give Left, Right or Top",
                                Name(), static_cast<int>(side), NameOf(side)));
    }
    if (Engine::Transform* view = _view.Get()) {
        view->SetRotation(rotation);
    }
}

} // namespace Corvane::Rampart::Core::Constructor
