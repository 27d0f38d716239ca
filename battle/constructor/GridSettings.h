#pragma once
// `GridSettings`: the shape of a tile grid, set in the configuration: how many tiles,
// how big, how far apart, where the origin lies, and whether equal contents merge.

#include "engine/json/Field.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <tuple>

namespace Rampart::Battle::Constructor {

// Where the grid's origin lies relative to its tiles.
enum class Alignment : std::int32_t {
    LeftBottomCorner = 0,
    CenterBottomCorner = 1,
    Center = 2,
};

struct GridSettings {
    Constructor::Alignment Alignment = Constructor::Alignment::LeftBottomCorner;
    // Tiles: x columns, y rows.
    Engine::Vector2Int Size{4, 4};
    // World units along the columns (x) and the rows (y).
    Engine::Vector2 TileSize{1.0f, 1.0f};
    Engine::Vector2 TileGaps{0.1f, 0.1f};
    bool AllowMerge = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Alignment", &GridSettings::Alignment),
                               Engine::Field("Size", &GridSettings::Size),
                               Engine::Field("TileSize", &GridSettings::TileSize),
                               Engine::Field("TileGaps", &GridSettings::TileGaps),
                               Engine::Field("AllowMerge", &GridSettings::AllowMerge));
    }
};

} // namespace Rampart::Battle::Constructor
