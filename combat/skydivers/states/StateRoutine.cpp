/*
 * Holds at most one routine for a state, replacing or ending it on request.
 */
#include "combat/skydivers/states/StateRoutine.h"

#include "engine/objects/Behaviour.h"

namespace Rampart::Combat::Skydivers {

void StateRoutine::Stop() {
    // Cancelled first, so a routine stopping itself already sees it.
    _source.Cancel();
    const Engine::RoutineHandle handle = std::exchange(_handle, Engine::RoutineHandle{});
    handle.Stop();
}

void StateRoutine::Run(Engine::Behaviour& owner, Engine::Routine routine) {
    _handle = owner.StartCoroutine(std::move(routine));
}

} // namespace Rampart::Combat::Skydivers
