#pragma once
// `StateMachineBehaviour`: the component that ticks a state machine every frame while it
// is active. The machine is made on first use (the first frame or the first ChangeState
// through this component), entering `StartingState`.

#include "core/statemachine/State.h"
#include "core/statemachine/StateMachine.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <optional>

namespace Misc::StateMachines {

class StateMachineBehaviour : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<State> StartingState;

    // Made on first use with `StartingState`, which it enters.
    StateMachines::StateMachine& StateMachine();
    void ChangeState(State* state);

    // Ticks the machine. A machine with no state to ask is warned about once each time it
    // stops (no starting state, ChangeState(null), or the state's object destroyed), so a
    // unit whose behaviour has stopped does not stand there unexplained.
    void Update() override;

    // Whether the last frame found no state to ask.
    bool IsStopped() const { return _stopped; }

private:
    std::optional<StateMachines::StateMachine> _stateMachine;
    bool _stopped = false;
};

} // namespace Misc::StateMachines
