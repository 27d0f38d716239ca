#pragma once
// `TileAdjacent`: one step from a tile to a neighbour: Left is x − 1, Right x + 1, Top
// y + 1 (a row up), Bottom y − 1.

#include <cstdint>

namespace Corvane::Rampart::Core::Constructor {

enum class TileAdjacent : std::int32_t {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};

} // namespace Corvane::Rampart::Core::Constructor
