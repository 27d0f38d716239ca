/*
 * Passes a component's routine requests to the current Runtime's scheduler, refusing to start one
 * on a component that could not run it.
 */
#include "engine/objects/Behaviour.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"

namespace Engine {

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!IsEnabled() || !GetSceneObject().ActiveInHierarchy() || IsDestroying()) {
        Log::Error("StartCoroutine on '{0}' ({1}) refused: the component is disabled, inactive or destroyed",
                   Name(), TypeName());
        return {};
    }
    // Passing `this` as the owner is what lets StopOwnedBy find the routine later.
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    Runtime::Current().Routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    Runtime::Current().Routines().StopOwnedBy(*this);
}

} // namespace Engine
