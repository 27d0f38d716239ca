#pragma once
// The reactive module: timers that call back after a delay or on a period
// (`Timers`), the handles that end them (`Disposable`) and the owner's list of such
// handles (`CompositeDisposable`). Timers run as routines of the runtime's scheduler,
// on the main thread, in scaled or real time. Uses the routines, the frame clock, the
// object model (for owners) and the engine log. Include this header rather than the
// parts.

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Timers.h"
