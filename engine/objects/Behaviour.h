#pragma once
// `Behaviour`: the base of the game's scripted components. Beyond `Component` it
// can be switched on and off by itself, and it runs routines that belong to it:
// they are stopped when it is disabled or destroyed (also through its object going
// inactive) and are never resumed after that.

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

class Behaviour : public Component {
public:
    // Switching off runs OnDisable (when it was enabled and active) and stops the
    // component's routines; switching on runs OnEnable when its object is active.
    void SetEnabled(bool enabled) { SetEnabledInternal(enabled); }

    // Runs `routine` up to its first wait, then once per frame as its waits allow.
    // Refused (logged, an empty handle) while the component is disabled or its
    // object inactive, since such a routine would never be resumed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
};

} // namespace Engine
