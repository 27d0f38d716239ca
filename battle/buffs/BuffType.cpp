/*
 * Turns a buff kind into the text that log lines show.
 */
#include "battle/buffs/BuffType.h"

#include <fmt/format.h>

namespace Rampart::Battle::Buffs {

std::string BuffTypeName(BuffType type) {
    switch (type) {
    case BuffType::LvlUp:
        return "LvlUp";
    case BuffType::SpeedUp:
        return "SpeedUp";
    case BuffType::DamageUp:
        return "DamageUp";
    case BuffType::InstantHP:
        return "InstantHP";
    case BuffType::Immortal:
        return "Immortal";
    case BuffType::HpUp:
        return "HpUp";
    case BuffType::RewardForWin:
        return "RewardForWin";
    }
    // Reached only by a value without a case of its own, since each case returns; 9 gives
    // "BuffType(9)".
    return fmt::format("BuffType({})", static_cast<int>(type));
}

} // namespace Rampart::Battle::Buffs
