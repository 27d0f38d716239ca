/*
 * Creates its machine lazily, ticks it each frame and logs once per stop.
 */
#include "core/statemachine/StateMachineBehaviour.h"

#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"

namespace Misc::StateMachines {

StateMachine& StateMachineBehaviour::StateMachine() {
    if (!_stateMachine) {
        // An unset StartingState gives a machine without a state. If ChangeState is the first
        // call, StartingState is entered here, then exited for the requested state.
        _stateMachine.emplace(StartingState.Get());
    }
    return *_stateMachine;
}

void StateMachineBehaviour::ChangeState(State* state) {
    StateMachine().ChangeState(state);
}

void StateMachineBehaviour::Update() {
    const bool ticked = StateMachine().Tick();
    if (ticked) {
        _stopped = false;
        return;
    }
    // Only the first failed tick after a successful one, or after creation, logs; later frames
    // find the flag set.
    if (!_stopped) {
        Engine::Log::Warning("StateMachineBehaviour on '{}' has no current state to tick (no starting state, "
                             "a change to no state, or the state's object was destroyed); it stays stopped "
                             "until ChangeState is given a state",
                             GetSceneObject().Name());
    }
    _stopped = true;
}

} // namespace Misc::StateMachines
