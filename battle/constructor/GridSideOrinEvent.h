#pragma once
// `GridSideOrinEvent`: the builder-wired event with a side of the build zone as its
// argument, that `GridSideGameEventListener` forwards to.

#include "battle/constructor/GridSide.h"
#include "engine/ui/UiEvent.h"

namespace Corvane::Rampart::Core::Constructor {

using GridSideOrinEvent = Engine::UiEvent<GridSide>;

} // namespace Corvane::Rampart::Core::Constructor
