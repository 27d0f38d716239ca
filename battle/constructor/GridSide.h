#pragma once
// `GridSide` (the zone unlocker's `GridTilesUnlocker::GridSide`): the sides of the open
// build zone. A zone is bought on the left, the right or the top, or on a diagonal (a
// side and the top at once); a tile of the ring around the zone is told on which of the
// three straight sides it lies. Stored by value in events and scenes.

#include <cstdint>

namespace Corvane::Rampart::Core::Constructor {

enum class GridSide : std::int32_t {
    Left = 0,
    Right = 1,
    Top = 2,
    LeftUp = 3,
    RightUp = 4,
};

} // namespace Corvane::Rampart::Core::Constructor
