/*
 * Converts flat indices to cells, and turns a grid's alignment into the offset its tile positions
 * are shifted by.
 */
#include "battle/constructor/GridUtils.h"

namespace Corvane::Rampart::Core::Constructor {

using ::Rampart::Battle::Constructor::Alignment;

Engine::Vector2Int GridUtils::IndexToCoord(int index, int width, int height) {
    const int cells = width * height;
    // With no cells the modulo would divide by zero. On a 4 × 3 grid index 13 wraps to 1, cell (1,
    // 0), while 7 gives (3, 1).
    const int i = cells == 0 ? index : index % cells;
    if (width == 0) {
        return {i, 0};
    }
    return {i % width, i / width};
}

Engine::Vector3 GridUtils::GetGridOffset(const ::Rampart::Battle::Constructor::GridSettings& settings) {
    const Engine::Vector2 tile = settings.TileSize;
    const Engine::Vector2 gaps = settings.TileGaps;
    const Engine::Vector2Int size = settings.Size;
    // From the first tile's centre to the middle of the columns (or rows).
    const float halfColumns = (tile.x + gaps.x) * static_cast<float>(size.x - 1) / 2.0f;
    const float halfRows = (tile.y + gaps.y) * static_cast<float>(size.y - 1) / 2.0f;
    switch (settings.Alignment) {
    case Alignment::LeftBottomCorner:
        // Negative because the offset is subtracted: tile (0, 0) moves half a tile inward, putting
        // its outer corner on the origin.
        return {-tile.x / 2.0f, 0.0f, -tile.y / 2.0f};
    case Alignment::CenterBottomCorner:
        return {halfColumns, 0.0f, -tile.y / 2.0f};
    case Alignment::Center:
        return {halfColumns, 0.0f, halfRows};
    }
    return {};
}

} // namespace Corvane::Rampart::Core::Constructor
