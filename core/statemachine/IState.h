#pragma once
// `IState`: what a `StateMachine` drives — a state that names its successor and is told
// when it is entered and left.

namespace Misc::StateMachines {

class IState {
public:
    // The state to change to, or null to stay.
    virtual IState* ProcessTransitions() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;

protected:
    ~IState() = default;
};

} // namespace Misc::StateMachines
