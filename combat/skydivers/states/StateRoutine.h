#pragma once
// `StateRoutine`: the timed steps of one skydiver state (the attack loop, the fall, the
// get-up), run as a routine of the state manager with a cancellation source that
// leaving the state cancels. Leaving also stops the routine outright, so no step of a
// state that is no longer current ever runs again, even one waiting on another
// routine; a routine that ends its own state mid-step reads the cancellation and
// returns.
//
// The routine belongs to the state manager, which owns the states: it is never resumed
// after the manager (and with it the state) is disabled or destroyed.

#include "engine/routines/Cancellation.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <utility>

namespace Engine {
class Behaviour;
}

namespace Rampart::Combat::Skydivers {

class StateRoutine {
public:
    // Ends the running one, then starts `makeRoutine(token)` on `owner` with a fresh
    // token. Nothing starts while the owner cannot run routines (logged by the engine).
    template <class MakeRoutine>
    void Start(Engine::Behaviour& owner, MakeRoutine&& makeRoutine) {
        Stop();
        _source = Engine::CancellationSource();
        Run(owner, std::forward<MakeRoutine>(makeRoutine)(_source.Token()));
    }

    // Cancels and stops; nothing when none runs.
    void Stop();

    bool IsRunning() const { return _handle.IsRunning(); }

private:
    void Run(Engine::Behaviour& owner, Engine::Routine routine);

    Engine::CancellationSource _source;
    Engine::RoutineHandle _handle;
};

} // namespace Rampart::Combat::Skydivers
