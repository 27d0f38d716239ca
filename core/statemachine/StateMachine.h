#pragma once
// The state machine: states assembled in the scene editor from components (`State`, each
// on a scene object of its own that is active exactly while it is current), transitions
// with condition components (`StateTransition`, `StateTransitionCondition`), the plain
// `StateMachine` and its driver component `StateMachineBehaviour`; beside them the
// free-standing condition bases `GenericCondition<T>` and `ConditionBase` and the
// position condition `FreeSphereCondition`. Uses the object model, the physics queries
// and the typed events of `core/behaviours`.
//
// `StateMachine` holds its current state through a handle when the state is a
// component, so a state whose object was destroyed reads as no state rather than as a
// dangling pointer. At most one transition fires per `Tick`.

#include "core/statemachine/IState.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace Misc::StateMachines {

class StateMachine {
public:
    // Enters `startingState` through ChangeState.
    explicit StateMachine(IState* startingState);

    // Exits the current state (when there is one), makes `state` current and enters it
    // (when it is not null). Changing to the current state exits and re-enters it.
    void ChangeState(IState* state);

    // Asks the current state for its transitions and changes to the answer, if any.
    // False when there was no state to ask (none was given, ChangeState(null) left the
    // machine without one, or the state's object is gone): the machine is stopped, and
    // stays so until a state is given.
    bool Tick();

    // Null when there is none or its object is gone.
    IState* CurrentState() const;
    // Replaces the current state without calling Exit or Enter.
    void SetCurrentState(IState* state);

private:
    IState* _current = nullptr;
    // Set when the current state is a component: `_current` is only read while it lives.
    Engine::Ref<Engine::Component> _currentComponent;
    bool _currentIsComponent = false;
};

} // namespace Misc::StateMachines
