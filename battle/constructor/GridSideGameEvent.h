#pragma once
// `GridSideGameEvent`: the event asset raised with a side of the build zone when the
// player asks to buy the zone on that side; scene listeners connect it to the purchase.

#include "battle/constructor/GridSide.h"
#include "core/scriptable/TypedGameEvent.h"

namespace Corvane::Rampart::Core::Constructor {

class GridSideGameEvent final : public ::Rampart::Core::Scriptable::TypedGameEvent<GridSide> {};

} // namespace Corvane::Rampart::Core::Constructor
