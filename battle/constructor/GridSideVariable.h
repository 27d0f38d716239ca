#pragma once
// `GridSideVariable`: a variable asset of a side of the build zone.

#include "battle/constructor/GridSide.h"
#include "core/scriptable/GameVariableBase.h"

namespace Corvane::Rampart::Core::Constructor {

class GridSideVariable final : public ::Rampart::Core::Scriptable::GameVariableBase<GridSide> {};

} // namespace Corvane::Rampart::Core::Constructor
