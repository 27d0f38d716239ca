#pragma once
// The older game-flow keys. Nothing raises or subscribes them any more; they stay
// because their members share keys with `MainEnumEvent` (`Clear`, `PrepareLevel`, ...).
//
// Only the names reach the bus; the values must stay as they are, since scenes and
// editor data store them. Global namespace, like every key enumeration of the bus.
// Uses core/events/EventKey.h.

#include "core/events/EventKey.h"

#include <array>

enum class MainEvents : int {
    Clear = 0,
    PreparePlayer = 1,
    PrepareLevel = 2,
    PrepareGame = 3,
    GameStarted = 4,
    GameEnded = 5,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(MainEvents) {
    using enum MainEvents;
    using Name = Tq::EventManager::KeyName<MainEvents>;
    return std::array{Name{Clear, "Clear"},
                      Name{PreparePlayer, "PreparePlayer"},
                      Name{PrepareLevel, "PrepareLevel"},
                      Name{PrepareGame, "PrepareGame"},
                      Name{GameStarted, "GameStarted"},
                      Name{GameEnded, "GameEnded"}};
}
