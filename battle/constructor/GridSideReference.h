#pragma once
// `GridSideReference`: a side of the build zone given as a constant or by a `GridSideVariable`.

#include "battle/constructor/GridSideVariable.h"
#include "core/scriptable/GameReferenceBase.h"

namespace Corvane::Rampart::Core::Constructor {

class GridSideReference final
    : public ::Rampart::Core::Scriptable::GameReferenceBase<GridSide, GridSideVariable> {
public:
    using GameReferenceBase::GameReferenceBase;
};

} // namespace Corvane::Rampart::Core::Constructor
