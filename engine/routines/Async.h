#pragma once
// Async sequences: routines that belong to no component, for the few long
// operations that outlive one object (the win and lose sequences, the tutorial
// start). They run on the main thread inside the frame like any routine and end
// when their cancellation token is cancelled: the await they are suspended at
// throws `OperationCanceled`, which a sequence may catch to clean up.
//
// Every routine wait works inside them, and `co_await handle` waits for a
// component's routine to end (the bridge from frame routines to sequences).

#include "engine/routines/Cancellation.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {

class Async {
public:
    // Starts `sequence`, running it up to its first wait.
    static RoutineHandle Run(Routine sequence, CancellationToken token = {});
};

} // namespace Engine
