#pragma once
// `State`: a state assembled in the scene editor — a component on a scene object of its
// own, which is active exactly while the state is current, so the components under it
// run only then.

#include "core/behaviours/Multicast.h"
#include "core/statemachine/IState.h"
#include "core/statemachine/StateTransition.h"
#include "engine/objects/Behaviour.h"

#include <vector>

namespace Misc::StateMachines {

class State : public Engine::Behaviour, public IState {
public:
    using StateEvent = Rampart::Core::Behaviours::Multicast<State>;

    // Set in the editor; tried in list order.
    std::vector<StateTransition> Transitions;

    // The next state of the first transition whose conditions hold; null when none holds,
    // and null when that transition has no next state (which then blocks the later ones).
    IState* ProcessTransitions() override;
    // Activates the state's object, then raises the enter event.
    void Enter() override;
    // Deactivates the state's object, then raises the exit event.
    void Exit() override;

    // The editor's enter and exit events.
    StateEvent& OnEnter() { return _onEnter; }
    StateEvent& OnExit() { return _onExit; }

private:
    StateEvent _onEnter;
    StateEvent _onExit;
};

} // namespace Misc::StateMachines
