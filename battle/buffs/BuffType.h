#pragma once
// `BuffType`: the kinds of buff, stored as their integer value. The kind chooses the
// effect shown and the special handling of instant health and immortality; what stats
// change is up to the buff's steps.

#include <cstdint>
#include <string>

namespace Rampart::Battle::Buffs {

enum class BuffType : std::int32_t {
    LvlUp = 0,
    SpeedUp = 1,
    DamageUp = 2,
    InstantHP = 3,
    Immortal = 4,
    HpUp = 5,
    RewardForWin = 6,
};

// The kind's name as the log shows it; "BuffType(n)" for a value outside the list.
std::string BuffTypeName(BuffType type);

} // namespace Rampart::Battle::Buffs
