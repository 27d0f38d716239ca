#pragma once
// The game-state keys of the event bus, raised by the game-states manager and the
// level as the game moves between its states.
//
// Only the names reach the bus; the values must stay as they are, since scenes and
// editor data store them. Global namespace, like every key enumeration of the bus.
// Uses core/events/EventKey.h.

#include "core/events/EventKey.h"

#include <array>

enum class GameStatesEM : int {
    Paused = 0,
    EndGame = 1,
    StartGame = 2,
    OnWin = 3,
    OnFail = 4,
    LevelLoaded = 5,
    FightStarted = 6,
    CutSceneEnded = 7,
    CutSceneStarted = 8,
};

// The members' key texts (see EventKey.h).
constexpr auto EventKeyNames(GameStatesEM) {
    using enum GameStatesEM;
    using Name = Tq::EventManager::KeyName<GameStatesEM>;
    return std::array{Name{Paused, "Paused"},
                      Name{EndGame, "EndGame"},
                      Name{StartGame, "StartGame"},
                      Name{OnWin, "OnWin"},
                      Name{OnFail, "OnFail"},
                      Name{LevelLoaded, "LevelLoaded"},
                      Name{FightStarted, "FightStarted"},
                      Name{CutSceneEnded, "CutSceneEnded"},
                      Name{CutSceneStarted, "CutSceneStarted"}};
}
