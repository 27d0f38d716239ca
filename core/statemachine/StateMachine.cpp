/*
 * Moves one current state through exit, replacement and enter, checking that a component state
 * still lives before touching it.
 */
#include "core/statemachine/StateMachine.h"

namespace Misc::StateMachines {

StateMachine::StateMachine(IState* startingState) {
    ChangeState(startingState);
}

IState* StateMachine::CurrentState() const {
    // The raw pointer would dangle once the component is destroyed, so the handle decides.
    if (_currentIsComponent && !_currentComponent) {
        return nullptr;
    }
    return _current;
}

void StateMachine::SetCurrentState(IState* state) {
    _current = state;
    auto* component = dynamic_cast<Engine::Component*>(state);
    _currentIsComponent = component != nullptr;
    _currentComponent = component;
}

void StateMachine::ChangeState(IState* state) {
    if (IState* current = CurrentState()) {
        current->Exit();
    }
    // Replaced before Enter runs, so a ChangeState made inside Enter exits the new state, not the
    // old one.
    SetCurrentState(state);
    if (state != nullptr) {
        state->Enter();
    }
}

bool StateMachine::Tick() {
    IState* current = CurrentState();
    if (current == nullptr) {
        return false;
    }
    if (IState* next = current->ProcessTransitions()) {
        ChangeState(next);
    }
    return true;
}

} // namespace Misc::StateMachines
