#pragma once
// `ParameterTypes`: which stat a parameter is, so that a step changes only parameters of
// its own type.

#include <cstdint>

namespace Rampart::Meta::Upgrades {

enum class ParameterTypes : std::int32_t {
    Lvl = 0,
    SpeedUp = 1,
    Damage = 2,
    Reward = 3,
    Hp = 4,
};

} // namespace Rampart::Meta::Upgrades
