#pragma once
// `UpgradeMode`: how a step changes a parameter: added to the base, multiplying, or added
// to the total.

#include <cstdint>

namespace Rampart::Meta::Upgrades {

enum class UpgradeMode : std::int32_t {
    AddBase = 0,
    Multiplier = 1,
    AddTotal = 2,
};

} // namespace Rampart::Meta::Upgrades
