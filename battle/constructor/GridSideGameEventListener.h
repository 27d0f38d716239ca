#pragma once
// `GridSideGameEventListener`: forwards the raises of a `GridSideGameEvent` to its wired response.

#include "battle/constructor/GridSideGameEvent.h"
#include "battle/constructor/GridSideOrinEvent.h"
#include "core/scriptable/GameEventListenerBase.h"

#include <string>

namespace Corvane::Rampart::Core::Constructor {

class GridSideGameEventListener final
    : public ::Rampart::Core::Scriptable::GameEventListenerBase<GridSide, GridSideGameEvent,
                                                                GridSideOrinEvent> {
public:
    std::string TypeName() const override { return "GridSideGameEventListener"; }
};

} // namespace Corvane::Rampart::Core::Constructor
