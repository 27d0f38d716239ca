#pragma once
// `BlockInfo`: which module to make, by kind and level; what the shop, the tap placer
// and the loot-box slots pass to the tower constructor.

#include "battle/tower/BlockType.h"
#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::Battle::Tower {

struct BlockInfo {
    BlockType Type = BlockType::Gun;
    // 1-based.
    int Level = 1;

    constexpr BlockInfo() = default;
    constexpr BlockInfo(BlockType type, int level) : Type(type), Level(level) {}

    constexpr bool operator==(const BlockInfo&) const = default;

    // Saved inside the loot-box slots ("LootBoxes"); the names are saved data.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Type", &BlockInfo::Type),
                               Engine::Field("Level", &BlockInfo::Level));
    }
};

} // namespace Rampart::Battle::Tower
