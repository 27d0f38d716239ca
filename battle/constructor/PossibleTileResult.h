#pragma once
// `PossibleTileResult`: the answer of a search for where a block may go. Under
// PossiblePlace stand root tiles on which the block may be placed, under PossibleMerge
// root tiles of blocks into which it may merge; a tile may stand in a list more than
// once.

#include "battle/constructor/TilesByMode.h"

namespace Corvane::Rampart::Core::Constructor {

struct PossibleTileResult {
    TilesByMode TilesDict;
};

} // namespace Corvane::Rampart::Core::Constructor
