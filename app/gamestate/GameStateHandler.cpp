/*
 * Translates two bus events into a flag and two notifications. Awake subscribes with callbacks
 * that capture `this`; OnDestroy disposes those subscriptions, so the bus does not call into a
 * destroyed handler.
 */
#include "app/gamestate/GameStateHandler.h"

#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"

namespace Rampart::App::GameState {

using Tq::EventManager::EventManager;

void GameStateHandler::OnGameStarted() {
    IsStarted = true;
    Started.Raise();
}

void GameStateHandler::OnGameEnded() {
    IsStarted = false;
    Ended.Raise();
}

void GameStateHandler::Awake() {
    EventManager::Add(GameStatesEM::StartGame, [this] { OnGameStarted(); }).AddTo(_dispose);
    EventManager::Add(GameStatesEM::EndGame, [this] { OnGameEnded(); }).AddTo(_dispose);
}

void GameStateHandler::OnDestroy() {
    _dispose.Dispose();
}

} // namespace Rampart::App::GameState
