#pragma once
// The game-flow keys of the event bus. `Win` and `Fail` travel with the level's reward
// bundle on the typed channel; the rest are payload-less.
//
// Only the names reach the bus; the values must stay as they are, since scenes and
// editor data store them. Global namespace, like every key enumeration of the bus.
// Uses core/events/EventKey.h.

#include "core/events/EventKey.h"

#include <array>

enum class MainEnumEvent : int {
    NextLevel = 0,
    Restart = 1,
    Win = 2,
    Fail = 3,
    Pause = 4,
    Clear = 5,
    PrepareLevel = 6,
    PreparePlayer = 7,
    PrepareGame = 8,
    GeneratePlayer = 9,
    SetFinishPoint = 10,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(MainEnumEvent) {
    using enum MainEnumEvent;
    using Name = Tq::EventManager::KeyName<MainEnumEvent>;
    return std::array{Name{NextLevel, "NextLevel"},
                      Name{Restart, "Restart"},
                      Name{Win, "Win"},
                      Name{Fail, "Fail"},
                      Name{Pause, "Pause"},
                      Name{Clear, "Clear"},
                      Name{PrepareLevel, "PrepareLevel"},
                      Name{PreparePlayer, "PreparePlayer"},
                      Name{PrepareGame, "PrepareGame"},
                      Name{GeneratePlayer, "GeneratePlayer"},
                      Name{SetFinishPoint, "SetFinishPoint"}};
}
