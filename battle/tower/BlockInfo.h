#pragma once
// `BlockInfo`: which module to make, by kind and level; what the shop, the tap placer
// and the loot-box slots pass to the tower constructor.

#include "battle/tower/BlockType.h"

namespace Rampart::Battle::Tower {

struct BlockInfo {
    BlockType Type = BlockType::Gun;
    // 1-based.
    int Level = 1;

    constexpr BlockInfo() = default;
    constexpr BlockInfo(BlockType type, int level) : Type(type), Level(level) {}

    constexpr bool operator==(const BlockInfo&) const = default;
};

} // namespace Rampart::Battle::Tower
