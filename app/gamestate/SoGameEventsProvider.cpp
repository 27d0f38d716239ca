#include "app/gamestate/SoGameEventsProvider.h"

#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::GameState {

void SoGameEventsProvider::Awake() {
    _handler = Engine::Ref<GameStateHandler>(GetComponent<GameStateHandler>());
    if (!_handler) {
        Engine::ContractFailed("SoGameEventsProvider on '{}' needs a GameStateHandler on the same object",
                               GetSceneObject().Name());
    }
}

void SoGameEventsProvider::OnEnable() {
    GameStateHandler* handler = _handler.Get();
    if (handler == nullptr) {
        return;
    }
    _startedId = handler->Started.Subscribe([this] { OnStarted(); });
    _endedId = handler->Ended.Subscribe([this] { OnEnded(); });
}

void SoGameEventsProvider::OnDisable() {
    // The handler may already be gone when its object is destroyed with this one.
    if (GameStateHandler* handler = _handler.Get()) {
        handler->Started.Unsubscribe(_startedId);
        handler->Ended.Unsubscribe(_endedId);
    }
    _startedId = 0;
    _endedId = 0;
}

void SoGameEventsProvider::OnStarted() {
    Raise(_gameStarted);
}

void SoGameEventsProvider::OnEnded() {
    Raise(_gameEnded);
}

void SoGameEventsProvider::Raise(const std::shared_ptr<Core::Scriptable::VoidEvent>& asset) {
    // Held for the raise: a listener's response may replace the provider's asset.
    if (const std::shared_ptr<Core::Scriptable::VoidEvent> event = asset) {
        event->Invoke();
    }
}

} // namespace Rampart::App::GameState
