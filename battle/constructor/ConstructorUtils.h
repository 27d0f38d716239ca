#pragma once
// `ConstructorUtils`: where a block may go. `FindPossibleTiles` answers a request with
// the root tiles on which the block may be placed (PossiblePlace) and the root tiles of
// the blocks into which it may merge (PossibleMerge), by the block's placement rule:
//
// - Default (joined through joints): the tower is walked depth first from its core
//   along paired joints; beside each joint of each block reached, the tile where a block
//   of the request's size would face that joint is tried, and a place there also needs
//   enough joint pairs on one side (ConnectorUtils::CanConnectBlocks) with the joints of
//   the tower's other modules (a module picked up never pairs with itself). Then the root
//   tiles of the blocks the walk did not reach are tried for merges only (a place on an
//   occupied root never passes).
// - InAir: the tiles above the ground row that are empty or hold the block itself, and
//   the tiles holding another block of the same kind, in tile order.
// - FirstRow: the tiles of the ground row, and those holding another block of the same
//   kind, in tile order.
//
// Each tried tile: first a merge into the block on it, when merging is offered and
// ConstructorGrid::CanMerge holds; else a place, when ConstructorGrid::CanPlace holds,
// which counts as one more place found (kept unless UseSpecificResult names another).
// A tile may be listed more than once. The search runs once per drag start or tap
// selection, not per frame. Main thread only.

#include "battle/constructor/PossibleTileResult.h"
#include "battle/constructor/PossibleTilesRequest.h"
#include "engine/math/Vector2Int.h"

namespace Corvane::Rampart::Core::Constructor {

class Connector;
class ConstructorGrid;
class ConstructorTile;

class ConstructorUtils {
public:
    ConstructorUtils() = delete;

    // An empty result for a request without a grid, a tower or a block, or of an
    // unknown rule.
    static PossibleTileResult FindPossibleTiles(const PossibleTilesRequest& request);

    // The root tile for a block of `blockSize` that would face `connector`, from the
    // root tile of the joint's module: beside a Left or Right joint the block's bottom
    // row is the joint's row; above or below a Top or Bottom joint its left column is
    // the joint's column. False when the module stands on no tile or the cell lies
    // outside the grid.
    static bool TryGetNeighboringTileToJoint(const ConstructorGrid& grid, const Connector& connector,
                                             Engine::Vector2Int blockSize, ConstructorTile*& tile);
};

} // namespace Corvane::Rampart::Core::Constructor
