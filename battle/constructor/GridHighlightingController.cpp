/*
 * Turns the root tiles of a placement search into full block footprints, paints them, and keeps
 * that list as the memory for later calls. The list is what lets a painting be undone and lets a
 * dragged block's footprint fall back to the look beneath it. Init must supply the grid before
 * tiles are gathered or a footprint is painted.
 */
#include "battle/constructor/GridHighlightingController.h"

#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "engine/log/Contract.h"

#include <optional>

namespace Corvane::Rampart::Core::Constructor {
namespace {

// The mode on the tile, and on the block standing on it.
void Paint(ConstructorTile& tile, PlacementMode mode) {
    if (ConstructorBlock* block = tile.Content()) {
        block->UpdateView(mode);
    }
    tile.SetCurrentHighlight(mode);
}

} // namespace

void GridHighlightingController::Init(ConstructorGrid& grid) {
    _grid = Engine::Ref<ConstructorGrid>(grid);
}

ConstructorGrid* GridHighlightingController::Grid() const {
    ConstructorGrid* grid = _grid.Get();
    if (grid == nullptr) {
        Engine::ContractFailed("{}: no grid to paint; Init gives it", Name());
    }
    return grid;
}

TilesByMode GridHighlightingController::GetTilesToHighlight(const PossibleTileResult& possibleTiles,
                                                            Engine::Vector2Int size) const {
    TilesByMode toHighlight;
    const ConstructorGrid* grid = Grid();
    if (grid == nullptr) {
        return toHighlight;
    }
    for (const TilesByMode::Entry& entry : possibleTiles.TilesDict) {
        for (const Engine::Ref<ConstructorTile>& root : entry.Tiles) {
            const ConstructorTile* live = root.Get();
            if (live == nullptr) {
                continue;
            }
            // A root at (2, 3) with size 2 × 1 adds tiles (2, 3) and (3, 3); a neighbouring root
            // at (3, 3) adds (3, 3) again, which only repeats the same painting.
            grid->ForEachTileInCluster(live->X(), live->Y(), size,
                                       [&](ConstructorTile& tile) { toHighlight.Add(entry.Mode, tile); });
        }
    }
    return toHighlight;
}

void GridHighlightingController::HighlightPossibleTiles(const PossibleTileResult& possibleTiles,
                                                        Engine::Vector2Int size) {
    // A painting that is forgotten could never be taken off again.
    OffHighlightForPossibleTiles();
    _tilesToHighlight = GetTilesToHighlight(possibleTiles, size);
    for (const TilesByMode::Entry& entry : _tilesToHighlight) {
        for (const Engine::Ref<ConstructorTile>& tile : entry.Tiles) {
            if (ConstructorTile* live = tile.Get()) {
                Paint(*live, entry.Mode);
            }
        }
    }
}

void GridHighlightingController::OffHighlightForPossibleTiles() {
    for (const TilesByMode::Entry& entry : _tilesToHighlight) {
        for (const Engine::Ref<ConstructorTile>& tile : entry.Tiles) {
            if (ConstructorTile* live = tile.Get()) {
                // The block reset here is the one on the tile now, which may not be the one that
                // stood there when the tile was painted.
                Paint(*live, PlacementMode::None);
            }
        }
    }
    _tilesToHighlight.Clear();
}

void GridHighlightingController::HighlightSelectedTile(ConstructorTile* tile, const ConstructorBlock& block,
                                                       PlacementMode type) {
    // A merge leaves the footprint alone, so the look already on those tiles stays visible.
    if (tile == nullptr || type == PlacementMode::PossibleMerge) {
        return;
    }
    const ConstructorGrid* grid = Grid();
    if (grid == nullptr) {
        return;
    }
    // Only tiles are painted here, not the blocks on them, unlike the painting of possible tiles.
    grid->ForEachTileInCluster(tile->X(), tile->Y(), block.Size(), [&](ConstructorTile& footprint) {
        if (type != PlacementMode::None) {
            footprint.SetCurrentHighlight(type);
            return;
        }
        // The remembered mode is tested before the standing block, so a tile of the current
        // painting gets its look back even under a misplaced block.
        if (std::optional<PlacementMode> remembered = _tilesToHighlight.FirstModeOf(footprint)) {
            footprint.SetCurrentHighlight(*remembered);
            return;
        }
        const ConstructorBlock* standing = footprint.Content();
        // The dragged block itself does not count as standing here, so the tiles it leaves are
        // cleared even while it is still their content.
        if (standing != nullptr && standing != &block && !standing->InCorrectPos) {
            return;
        }
        footprint.SetCurrentHighlight(PlacementMode::None);
    });
}

} // namespace Corvane::Rampart::Core::Constructor
