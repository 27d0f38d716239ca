#pragma once
// `Timers`: one-shot and repeating timers that call back on the main thread, each
// returning the `Disposable` that ends it.
//
// A timer started in a frame first looks at the clock on the next frame (so never in
// the frame it was started, even for 0 seconds), then once per frame in the routine
// pass after Update; it is a routine of the runtime's scheduler that belongs to no
// component. A repeating timer fires once for each period that has passed, in order,
// so a long frame can fire it several times; its due times do not drift with the
// frame rate. Scaled timers hold while the time scale is 0 (as during an
// advertisement); real-time timers go on.
//
// An owner ties a timer to a component: the timer ends without firing once the owner
// is destroyed (from the Destroy call on), and — when asked — already when the owner is
// disabled or its object deactivated. An exception thrown by a callback is logged with
// the owner's name and ends that call only; a repeating timer goes on.

#include "engine/reactive/Disposable.h"

#include <functional>

namespace Engine {

class Component;

enum class TimerClock {
    // Game time: follows the time scale.
    Scaled,
    // Real time since start-up: unaffected by the time scale.
    Real,
};

enum class OwnerTie {
    // The timer ends when its owner is destroyed; disabling the owner leaves it running.
    Destroyed,
    // The timer ends when its owner is disabled, deactivated or destroyed, as the
    // owner's routines do.
    DisabledOrDestroyed,
};

struct TimerOptions {
    TimerClock Clock = TimerClock::Scaled;
    // The component the timer belongs to; may be null. Read when the timer starts.
    Component* Owner = nullptr;
    OwnerTie Tie = OwnerTie::Destroyed;
};

class Timers {
public:
    // Calls `callback` once, on the first frame at which `seconds` (>= 0) have passed.
    // A negative or non-finite delay or an empty callback is a broken contract. An owner
    // that is being destroyed, or that is not active and enabled for a timer tied to its
    // disabling (which would never fire), is refused with a logged error, as
    // StartCoroutine refuses. Refused calls return a handle that reads as disposed.
    static Disposable Once(float seconds, std::function<void()> callback, TimerOptions options = {});

    // Calls `callback` every `periodSeconds` (> 0), the first time after one period.
    static Disposable Repeat(float periodSeconds, std::function<void()> callback, TimerOptions options = {});

    // Calls `callback` after `firstSeconds` (>= 0), then every `periodSeconds` (> 0).
    static Disposable Repeat(float firstSeconds, float periodSeconds, std::function<void()> callback,
                             TimerOptions options = {});

private:
    static Disposable Start(float firstSeconds, float periodSeconds, std::function<void()> callback,
                            const TimerOptions& options, const char* caller);
};

} // namespace Engine
