#pragma once
// `TileStatus`: what a build tile offers: open for building, hidden, or offered for
// purchase as part of an extra zone. A new tile has none and keeps its look as made.

#include <cstdint>

namespace Corvane::Rampart::Core::Constructor {

enum class TileStatus : std::int32_t {
    None = 0,
    Open = 1,
    Hidden = 2,
    CanUnlock = 3,
};

} // namespace Corvane::Rampart::Core::Constructor
