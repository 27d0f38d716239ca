#pragma once
// `GridUtils`: the arithmetic of a row-ordered tile grid: flat indices and coordinates,
// the walk over every cell, and the offset that an alignment puts between the grid's
// origin and its tiles.

#include "battle/constructor/GridSettings.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Corvane::Rampart::Core::Constructor {

class GridUtils {
public:
    GridUtils() = delete;

    // The cell of a flat index. The index wraps modulo the number of cells first, so an
    // index one past the end names cell (0, 0) again; with no cells the index is used
    // as it is, and with no columns the result is (index, 0).
    static Engine::Vector2Int IndexToCoord(int index, int width, int height);
    static constexpr int CoordToIndex(int x, int y, int width) { return x + y * width; }
    static constexpr int CoordToIndex(Engine::Vector2Int coord, int width) {
        return CoordToIndex(coord.x, coord.y, width);
    }

    // action(x, y) for every cell: rows outer from the bottom, columns inner from the left.
    template <class Action>
    static void For2D(int width, int height, Action&& action) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                action(x, y);
            }
        }
    }

    // What is subtracted from a tile's plain position (x along the columns, y up, z along
    // the rows, metres) to align the grid: the outer corner of tile (0, 0) on the origin
    // (LeftBottomCorner), the columns centred on it with the bottom edge on it
    // (CenterBottomCorner), or the whole grid centred on it (Center).
    static Engine::Vector3 GetGridOffset(const ::Rampart::Battle::Constructor::GridSettings& settings);
};

} // namespace Corvane::Rampart::Core::Constructor
