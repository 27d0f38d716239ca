#pragma once
// `Team`: the side an object fights for. Stored as its integer value in configuration
// and saved data; `Neitral` is spelled as the game's data spells it.

#include <cstdint>

namespace Rampart::Combat::Damage {

enum class Team : std::int32_t {
    Player = 0,
    Enemy = 1,
    Neitral = 2,
};

} // namespace Rampart::Combat::Damage
