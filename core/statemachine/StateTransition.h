#pragma once
// `StateTransition`: one way out of a state — where it leads and the conditions that must
// all hold. Edited inside a `State`.

#include "engine/objects/Ref.h"

#include <utility>
#include <vector>

namespace Misc::StateMachines {

class State;
class StateTransitionCondition;

class StateTransition {
public:
    StateTransition() = default;
    StateTransition(Engine::Ref<State> nextState,
                    std::vector<Engine::Ref<StateTransitionCondition>> conditions)
        : _nextState(std::move(nextState)), _conditions(std::move(conditions)) {}

    // Null when none was set or its object is gone.
    State* NextState() const;
    // True when every condition, asked in list order, is met; stops at the first that is
    // not. An empty list holds. A condition that was never set or whose object is gone
    // counts as not met, so a broken reference never fires a transition.
    bool ShouldTransition() const;

private:
    Engine::Ref<State> _nextState;
    std::vector<Engine::Ref<StateTransitionCondition>> _conditions;
};

} // namespace Misc::StateMachines
