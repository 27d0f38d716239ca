#pragma once
// `FightMode`: how a level's fight is won. In `KillEveryone` every enemy of every wave
// must die; in `MoneyTower` the player shoots a money tower until a countdown ends.
// Stored by its value in the level data; a value outside these is the money-tower mode.

#include <cstdint>

namespace Corvane::Rampart::Core::Levels::WinConditions {

enum class FightMode : std::int32_t {
    KillEveryone = 0,
    MoneyTower = 1,
};

} // namespace Corvane::Rampart::Core::Levels::WinConditions
