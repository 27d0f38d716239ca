#pragma once
// `BlockType`: the kinds of tower module, stored as their integer value; the catalogue
// holds one entry per kind.

#include <cstdint>

namespace Rampart::Battle::Tower {

enum class BlockType : std::int32_t {
    Gun = 0,
    RailGun = 1,
    Missle = 2,
    Shield = 3,
    LvlUp = 4,
    SpeedUp = 5,
    Core = 6,
    LinkingBlock = 7,
    Engine = 8,
    AutoTurret = 9,
    Drone = 10,
    Deflector = 11,
    MoneyBox = 12,
};

} // namespace Rampart::Battle::Tower
