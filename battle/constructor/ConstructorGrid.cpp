/*
 * Checks, places and merges blocks on the tiles of the build area. Placing runs CanPlace and then
 * rewrites both sides of the link, the content of each tile and the block's own list of tiles;
 * merging runs CanMerge, then raises the target and destroys the block dropped on it. The
 * overloads that take a tile only unpack its coordinates and hand them to the coordinate versions.
 */
#include "battle/constructor/ConstructorGrid.h"

#include "engine/log/Contract.h"

namespace Corvane::Rampart::Core::Constructor {

bool ConstructorGrid::CanPlace(const ConstructorBlock* content, Engine::Vector2Int size, int x, int y,
                               bool ignoreSelfBlock) const {
    if (size.x < 1 || size.y < 1) {
        // Such a block would cover no tile: "placed", it would stand nowhere.
        Engine::ContractFailed(
            "{}: a block of {} × {} tiles covers no tile; its settings need a size of 1 or more", Name(),
            size.x, size.y);
        return false;
    }
    for (int row = y; row < y + size.y; ++row) {
        for (int column = x; column < x + size.x; ++column) {
            ConstructorTile* tile = nullptr;
            // One missing, taken or not Open cell is enough to refuse, so a rectangle that sticks
            // out of the grid by a single column fails as well.
            if (!TryGetTile(column, row, tile) || tile->Status() != TileStatus::Open) {
                return false;
            }
            const ConstructorBlock* standing = tile->Content();
            // Without ignoreSelfBlock a block may overlap its own place: one of 2 × 1 tiles at
            // column 3 can move to column 4, which it already covers. A null `content` matches no
            // standing block.
            if (standing != nullptr && (ignoreSelfBlock || standing != content)) {
                return false;
            }
        }
    }
    return true;
}

bool ConstructorGrid::TryPlace(ConstructorBlock& content, int x, int y) {
    if (!CanPlace(&content, content.Size(), x, y, false)) {
        return false;
    }
    // The old tiles go first because the two rectangles may overlap, and the block's list must end
    // up with the new tiles only.
    if (content.IsInGrid()) {
        content.FreeOccupiedTile();
    }
    ForEachTileInCluster(x, y, content.Size(), [&content](ConstructorTile& tile) {
        tile.SetContent(content);
        content.AddOccupiedTile(tile);
    });
    content.ResetPos();
    content.OnPlacedInGrid();
    return true;
}

bool ConstructorGrid::TryPlace(ConstructorBlock& content, const ConstructorTile* tile) {
    return tile != nullptr && TryPlace(content, tile->X(), tile->Y());
}

bool ConstructorGrid::CanMerge(const ConstructorBlock* original, ::Rampart::Battle::Tower::BlockType type,
                               int level, int x, int y) const {
    ConstructorTile* tile = nullptr;
    if (!TryGetTile(x, y, tile)) {
        return false;
    }
    const ConstructorBlock* target = tile->Content();
    // With a top level of 3, two blocks at base level 2 merge into one at 3, while two at level 3
    // are refused.
    return target != nullptr && target != original && target->Type() == type && level < target->MaxLevel() &&
           level == target->LevelBase();
}

bool ConstructorGrid::CanMerge(const ConstructorBlock& original, int x, int y) const {
    return CanMerge(&original, original.Type(), original.LevelBase(), x, y);
}

bool ConstructorGrid::TryMerge(ConstructorBlock& original, int x, int y) {
    if (!Settings().AllowMerge || !CanMerge(original, x, y)) {
        return false;
    }
    ConstructorBlock& target = *GetTile(x, y)->Content();
    target.RaiseLevelBase();
    // Set before DestroyBlock so that code reacting to the destruction can already tell a merge
    // from a removal.
    original.IsMerged = true;
    original.DestroyBlock();
    return true;
}

bool ConstructorGrid::TryMerge(ConstructorBlock& original, const ConstructorTile* tile) {
    return tile != nullptr && TryMerge(original, tile->X(), tile->Y());
}

std::vector<ConstructorTile*> ConstructorGrid::GetTileCluster(int x, int y, Engine::Vector2Int size) const {
    std::vector<ConstructorTile*> cluster;
    ForEachTileInCluster(x, y, size, [&cluster](ConstructorTile& tile) { cluster.push_back(&tile); });
    return cluster;
}

void ConstructorGrid::HideAllTiles() {
    for (const Engine::Ref<ConstructorTile>& tile : Grid().GetAllTiles()) {
        if (ConstructorTile* live = tile.Get()) {
            live->SetStatus(TileStatus::Hidden);
        }
    }
}

} // namespace Corvane::Rampart::Core::Constructor
