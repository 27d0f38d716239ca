/*
 * Each timer is a coroutine whose state, a `TimerRun`, lives in its own frame. The public calls
 * validate their arguments and pass them to `Start`, which fills that state, hands the routine to
 * the runtime's scheduler and returns a handle sharing the same disposed flag. The routine then
 * waits until the timer is due or ended, and fires only if it has not ended. Disposing the handle
 * therefore only sets a flag that the routine reads at its next check. A refused call reports why
 * and returns a default handle, which reads as disposed.
 */
#include "engine/reactive/Timers.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace Engine {
namespace {

// What one timer needs while it runs; lives in the timer's routine frame.
struct TimerRun {
    Disposable Self;
    std::function<void()> Callback;
    // Absolute time on the chosen clock, not a remaining delay.
    double Due = 0.0;
    // Seconds between firings; 0 for a one-shot timer.
    double Period = 0.0;
    TimerClock Clock = TimerClock::Scaled;
    Ref<Component> Owner;
    // Tells a timer that never had an owner from one whose owner is gone, since `Owner` gives null
    // in both cases.
    bool HasOwner = false;
    OwnerTie Tie = OwnerTie::Destroyed;

    // The moves must stay declared: the destructor suppresses implicit ones, and a copy that died
    // would dispose the shared handle. A moved-from `Self` is empty, so destroying it ends
    // nothing.
    TimerRun() = default;
    TimerRun(TimerRun&&) = default;
    TimerRun& operator=(TimerRun&&) = default;
    // However the timer ends (fired, disposed, its owner gone, the scheduler stopped at
    // shut-down), its handle reads as disposed from then on.
    ~TimerRun() { Self.Dispose(); }
};

double Now(TimerClock clock) {
    const FrameClock& frame = Runtime::Current().Clock();
    return clock == TimerClock::Scaled ? frame.ScaledTime : frame.RealtimeSinceStartup;
}

// From the Destroy call on, of the owner itself or of its object or any object above.
bool IsBeingDestroyed(const Component& owner) {
    if (owner.IsDestroying()) {
        return true;
    }
    for (const SceneObject* object = &owner.GetSceneObject(); object; object = object->Parent()) {
        if (object->IsDestroying()) {
            return true;
        }
    }
    return false;
}

bool OwnerGone(const TimerRun& run) {
    if (!run.HasOwner) {
        return false;
    }
    const Component* owner = run.Owner.Get();
    if (!owner || IsBeingDestroyed(*owner)) {
        return true;
    }
    // With the `Destroyed` tie, a timer keeps firing while its owner is disabled.
    return run.Tie == OwnerTie::DisabledOrDestroyed && !owner->IsActiveAndEnabled();
}

bool Ended(const TimerRun& run) {
    return run.Self.IsDisposed() || OwnerGone(run);
}

// `context` points at the `TimerRun` in the suspended routine's frame, which outlives the wait.
bool DueOrEnded(const void* context) {
    const auto& run = *static_cast<const TimerRun*>(context);
    return Ended(run) || Now(run.Clock) >= run.Due;
}

// An exception is logged and goes no further, so a repeating timer keeps its schedule. The owner
// is looked up afterwards because the callback may have destroyed it.
void Invoke(const TimerRun& run) {
    try {
        run.Callback();
    } catch (...) {
        const Component* owner = run.Owner.Get();
        std::string context =
            owner ? owner->Name() + " (" + owner->TypeName() + ") timer" : std::string("timer without owner");
        Log::Exception(context, std::current_exception());
    }
}

// `run` is taken by value so that it moves into the coroutine frame; a reference would dangle once
// `Start` returns.
Routine RunTimer(TimerRun run) {
    co_await NextFrame();
    while (true) {
        co_await WaitForCondition(&DueOrEnded, &run);
        if (Ended(run)) {
            co_return;
        }
        // Catches up after a long frame: with `Due` 1.0, `Period` 0.25 and the clock at 1.6, it
        // fires for 1.0, 1.25 and 1.5, then waits for 1.75.
        do {
            Invoke(run);
            if (run.Period <= 0.0) {
                co_return;
            }
            // Added to `Due` rather than to the current time, so late frames cause no drift.
            run.Due += run.Period;
        } while (!Ended(run) && Now(run.Clock) >= run.Due);
    }
}

bool IsUsableDelay(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f;
}

} // namespace

Disposable Timers::Once(float seconds, std::function<void()> callback, TimerOptions options) {
    if (!IsUsableDelay(seconds)) {
        ContractFailed("Timers::Once refused: the delay {0} must be finite and not negative", seconds);
        return {};
    }
    return Start(seconds, 0.0f, std::move(callback), options, "Timers::Once");
}

Disposable Timers::Repeat(float periodSeconds, std::function<void()> callback, TimerOptions options) {
    return Repeat(periodSeconds, periodSeconds, std::move(callback), options);
}

Disposable Timers::Repeat(float firstSeconds, float periodSeconds, std::function<void()> callback,
                          TimerOptions options) {
    if (!IsUsableDelay(firstSeconds) || !std::isfinite(periodSeconds) || periodSeconds <= 0.0f) {
        ContractFailed("Timers::Repeat refused: the first delay {0} must be finite and not negative, and the "
                       "period {1} finite and above 0",
                       firstSeconds, periodSeconds);
        return {};
    }
    return Start(firstSeconds, periodSeconds, std::move(callback), options, "Timers::Repeat");
}

Disposable Timers::Start(float firstSeconds, float periodSeconds, std::function<void()> callback,
                         const TimerOptions& options, const char* caller) {
    if (!callback) {
        ContractFailed("{0} refused: the callback is empty; pass the function to call", caller);
        return {};
    }
    Component* owner = options.Owner;
    const bool tiedToDisable = owner && options.Tie == OwnerTie::DisabledOrDestroyed;
    if (owner && (IsBeingDestroyed(*owner) || (tiedToDisable && !owner->IsActiveAndEnabled()))) {
        Log::Error(
            "{0} on '{1}' ({2}) refused: the owner is destroyed, or disabled while the timer would end "
            "with its disabling",
            caller, owner->Name(), owner->TypeName());
        return {};
    }

    TimerRun run;
    run.Self = Disposable::Create();
    run.Callback = std::move(callback);
    run.Clock = options.Clock;
    run.Due = Now(options.Clock) + firstSeconds;
    run.Period = periodSeconds;
    run.Owner = owner;
    run.HasOwner = owner != nullptr;
    run.Tie = options.Tie;
    // Copied before `run` is moved away, which leaves `run.Self` empty.
    Disposable handle = run.Self;
    // A timer tied to its owner's disabling is that owner's routine, which the engine
    // stops the moment the owner is disabled; the other kind checks its owner each frame.
    Runtime::Current().Routines().Start(RunTimer(std::move(run)), tiedToDisable ? owner : nullptr);
    return handle;
}

} // namespace Engine
