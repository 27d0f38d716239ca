#pragma once
// `ConstructorGrid`: the build area of the constructor stage, a grid of
// `ConstructorTile`s holding `ConstructorBlock`s. It decides whether a block fits on a
// rectangle of tiles, places a block there, and merges a block into an equal one.
//
// Coordinates: x counts columns from the left, y rows from the bottom (row 0 is the
// ground row); a block of size (w, h) with its root on (x, y) covers columns x … x + w − 1
// and rows y … y + h − 1. In the scene the area stands upright: the component is turned
// so that its rows rise along the world's up axis and its columns run along the world's
// depth, x growing toward −z.
//
// Placing and merging report a refusal by returning false and then change nothing.

#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/GridHandler.h"
#include "engine/math/Vector2Int.h"

#include <ranges>
#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {

class ConstructorGrid final : public GridHandler<ConstructorTile, ConstructorBlock> {
public:
    // Every cell of the rectangle exists, is Open and is empty. A cell that holds
    // `content` itself counts as empty unless `ignoreSelfBlock`. A size without a whole
    // tile on each side is a broken contract (refused: false).
    bool CanPlace(const ConstructorBlock* content, Engine::Vector2Int size, int x, int y,
                  bool ignoreSelfBlock) const override;
    // Puts the block on the rectangle at (x, y) when CanPlace allows (its own old tiles
    // counting as free): its old tiles are freed first, then it takes the new ones, root
    // first, moves onto the root and raises its grid-state event.
    bool TryPlace(ConstructorBlock& content, int x, int y) override;
    // False for no tile.
    bool TryPlace(ConstructorBlock& content, const ConstructorTile* tile);
    // The block on (x, y) (false for none, or a cell outside the grid) is not `original`,
    // is of `type`, is at base level `level` and below its top level.
    bool CanMerge(const ConstructorBlock* original, ::Rampart::Battle::Tower::BlockType type, int level,
                  int x, int y) const override;
    bool CanMerge(const ConstructorBlock& original, int x, int y) const;
    // When the settings allow merging and CanMerge holds (on base levels): the block on
    // (x, y) goes one base level up, then `original` is marked merged and destroyed as
    // a block.
    bool TryMerge(ConstructorBlock& original, int x, int y) override;
    // False for no tile.
    bool TryMerge(ConstructorBlock& original, const ConstructorTile* tile);

    // The existing tiles of the rectangle at (x, y), rows outer and columns inner;
    // cells outside the grid are left out.
    std::vector<ConstructorTile*> GetTileCluster(int x, int y, Engine::Vector2Int size) const;
    // The same tiles given one by one to action(ConstructorTile&), without a list.
    template <class Action>
    void ForEachTileInCluster(int x, int y, Engine::Vector2Int size, Action&& action) const {
        for (int row = y; row < y + size.y; ++row) {
            for (int column = x; column < x + size.x; ++column) {
                ConstructorTile* tile = nullptr;
                if (TryGetTile(column, row, tile)) {
                    action(*tile);
                }
            }
        }
    }

    // Every block whose root tile lies in the grid, once each, in tile order; filtered
    // as the range is walked.
    auto GetAllTilesWithContent() const {
        return GetTiles([](const ConstructorTile& tile) {
                   const ConstructorBlock* block = tile.Content();
                   return block != nullptr && block->RootTile() == &tile;
               }) |
               std::views::transform([](ConstructorTile* tile) { return tile->Content(); });
    }

    // Every tile Hidden: none can then be hit by a pointer cast.
    void HideAllTiles();

    // Whether condition(ConstructorTile*) holds for all eight neighbours of (x, y),
    // rows −1, 0, +1 outer and columns −1, 0, +1 inner; a neighbour outside the grid is
    // given as none. Stops at the first that fails.
    template <class Condition>
    bool CheckTilesAround(int x, int y, Condition&& condition) const {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                ConstructorTile* tile = nullptr;
                TryGetTile(x + dx, y + dy, tile);
                if (!condition(tile)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::string TypeName() const override { return "ConstructorGrid"; }
};

} // namespace Corvane::Rampart::Core::Constructor
