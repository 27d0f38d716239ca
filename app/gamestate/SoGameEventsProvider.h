#pragma once
// `SoGameEventsProvider`: raises one event asset when the `GameStateHandler` of its own
// object reports a start and another when it reports an end, while enabled. Either
// asset may be left empty; that side then raises nothing.

#include "app/gamestate/GameStateHandler.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Rampart::App::GameState {

class SoGameEventsProvider : public Engine::Behaviour {
public:
    // Set in the builder; either may be empty.
    std::shared_ptr<Core::Scriptable::VoidEvent> _gameStarted;
    std::shared_ptr<Core::Scriptable::VoidEvent> _gameEnded;

    // Takes the handler of its own object; an object without one is a wiring mistake,
    // refused with a message (the provider then stays silent).
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "SoGameEventsProvider"; }

private:
    void OnStarted();
    void OnEnded();
    static void Raise(const std::shared_ptr<Core::Scriptable::VoidEvent>& asset);

    Engine::Ref<GameStateHandler> _handler;
    // Subscription ids on the handler's events while enabled; 0 when not subscribed.
    int _startedId = 0;
    int _endedId = 0;
};

} // namespace Rampart::App::GameState
