/*
 * Resolves a transition's target and tests its conditions through references that read null once
 * their object is gone.
 */
#include "core/statemachine/StateTransition.h"

#include "core/statemachine/State.h"
#include "core/statemachine/StateTransitionCondition.h"

namespace Misc::StateMachines {

State* StateTransition::NextState() const {
    return _nextState.Get();
}

bool StateTransition::ShouldTransition() const {
    for (const Engine::Ref<StateTransitionCondition>& reference : _conditions) {
        StateTransitionCondition* condition = reference.Get();
        // The null test must come first, since IsMet is called through the pointer.
        if (condition == nullptr || !condition->IsMet()) {
            return false;
        }
    }
    return true;
}

} // namespace Misc::StateMachines
