/*
 * Chooses a successor by list order and switches the state's scene object on and off with the
 * enter and exit events.
 */
#include "core/statemachine/State.h"

#include "engine/objects/SceneObject.h"

namespace Misc::StateMachines {

IState* State::ProcessTransitions() {
    for (const StateTransition& transition : Transitions) {
        if (transition.ShouldTransition()) {
            return transition.NextState();
        }
    }
    return nullptr;
}

void State::Enter() {
    // Activation comes first, so enter listeners run after the object is switched on.
    GetSceneObject().SetActive(true);
    _onEnter.Raise();
}

void State::Exit() {
    GetSceneObject().SetActive(false);
    _onExit.Raise();
}

} // namespace Misc::StateMachines
