#pragma once
// The template game's state and the player's records: `GameStateHandler` (whether the
// game is started or paused, fed by the event bus), `SoGameEventsProvider` (its bridge
// to two event assets), `Player` (the marker of the player's object, which also
// carries the player's tower), `PlayerStats` (the saved play and win counters) and
// `PlayerParameters`.
//
// This folder owns those and the saved keys "PlaysCount" and "WinsCount". It uses the
// event bus, the scriptable events, the behaviour helpers, the save system and the
// engine's objects and log. Main thread only.
//
// `GameStateHandler`: a scene component of the template game loop. From its creation
// to its destruction it follows the payload-less bus keys `GameStatesEM::StartGame`
// (started) and `GameStatesEM::EndGame` (ended); input providers and the camera
// follower act only while `IsStarted`.

#include "core/behaviours/Multicast.h"
#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::App::GameState {

class GameStateHandler : public Engine::Behaviour {
public:
    // Follows the last of StartGame (true) and EndGame (false); false until the first.
    bool IsStarted = false;
    bool IsPaused = false;

    // Raised after IsStarted has changed, once per bus event (also when it was set
    // already: two StartGame events raise Started twice).
    Core::Behaviours::Multicast<GameStateHandler> Started;
    Core::Behaviours::Multicast<GameStateHandler> Ended;

    void OnGameStarted();
    void OnGameEnded();
    // The template game loop passes !IsPaused, so each of its calls flips the flag.
    void SetPause(bool isActive) { IsPaused = isActive; }

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "GameStateHandler"; }

private:
    Tq::EventManager::Events::Dispose::EventDisposal _dispose;
};

} // namespace Rampart::App::GameState
