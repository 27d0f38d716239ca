#pragma once
// Routines: the engine's frame-by-frame sequences, as C++20 coroutines.
//
// A function returning `Routine` may `co_await` the waits below, or another
// `Routine` (which then runs to its end inside this one, starting at once).
// Started on a component (`Behaviour::StartCoroutine`) a routine belongs to it:
// the engine never resumes it after the component is disabled or destroyed.
// Started through `Async::Run` it is an async sequence on the main thread, ended
// by its cancellation token. Either way it runs synchronously up to its first
// wait when started, and is resumed by the frame loop after Update.
//
//     Routine Blink(Renderer& r) {
//         while (true) {
//             co_await WaitForSeconds(0.5f);  // scaled time: holds at time scale 0
//             r.Toggle();
//         }
//     }
//
// An exception escaping a routine ends it and is logged with its owner's name;
// one escaping a nested routine is rethrown at the parent's `co_await`.
//
// g++ 12 destroys a temporary that has a destructor twice when it sits inside a
// `co_await` expression across the suspension (a lambda capturing a shared_ptr or a
// string, handed to WaitUntil). Name such a wait first, then await it:
//
//     WaitUntil ready([target] { return target->IsReady(); });
//     co_await ready;

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

struct RoutineRecord;

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Condition };

// What a suspended routine waits for. `Seconds` is relative when set by an
// awaitable; the scheduler turns it into an absolute time.
struct RoutineWait {
    WaitKind Kind = WaitKind::None;
    double Seconds = 0.0;
    bool (*Check)(const void* context) = nullptr;
    const void* Context = nullptr;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        // The scheduler's record of the outermost routine; shared by nested ones.
        RoutineRecord* Record = nullptr;
        // The routine awaiting this one, when nested.
        std::coroutine_handle<> Continuation;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    struct NestedAwaiter {
        Handle Child;
        bool await_ready() const noexcept { return !Child || Child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{_handle}; }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// The common part of every wait: records what to wait for with the scheduler and
// throws `OperationCanceled` on resume when an async sequence was cancelled.
class WaitAwaiter {
public:
    explicit WaitAwaiter(RoutineWait wait) : _wait(wait) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle handle);
    void await_resume() const;

protected:
    RoutineWait _wait;
    RoutineRecord* _record = nullptr;
};

// Resumes on the next frame.
struct NextFrame : WaitAwaiter {
    NextFrame() : WaitAwaiter({WaitKind::NextFrame}) {}
};

// Resumes on the first frame at which `seconds` of scaled game time have passed
// (never in the same frame, even for 0). Holds while the time scale is 0.
struct WaitForSeconds : WaitAwaiter {
    explicit WaitForSeconds(float seconds) : WaitAwaiter({WaitKind::ScaledSeconds, seconds}) {}
};

// As WaitForSeconds, in real time: goes on at a time scale of 0.
struct WaitForSecondsRealtime : WaitAwaiter {
    explicit WaitForSecondsRealtime(float seconds) : WaitAwaiter({WaitKind::RealSeconds, seconds}) {}
};

// Resumes at the end of this frame, after rendering and before destroyed objects go.
struct WaitForEndOfFrame : WaitAwaiter {
    WaitForEndOfFrame() : WaitAwaiter({WaitKind::EndOfFrame}) {}
};

// Resumes on the first frame (checked after Update) at which `condition` holds;
// does not suspend at all when it already holds.
class WaitUntil : public WaitAwaiter {
public:
    explicit WaitUntil(std::function<bool()> condition);
    // The scheduler keeps the address of the condition while the routine waits.
    WaitUntil(const WaitUntil&) = delete;
    WaitUntil& operator=(const WaitUntil&) = delete;
    bool await_ready() const { return _condition(); }

private:
    std::function<bool()> _condition;
};

// Resumes on the first frame at which `condition` no longer holds; does not
// suspend when it already fails.
class WaitWhile : public WaitAwaiter {
public:
    explicit WaitWhile(std::function<bool()> condition);
    // The scheduler keeps the address of the condition while the routine waits.
    WaitWhile(const WaitWhile&) = delete;
    WaitWhile& operator=(const WaitWhile&) = delete;
    bool await_ready() const { return !_condition(); }

private:
    std::function<bool()> _condition;
};

// Waits on a test of some engine state (a scene load, another routine) without
// allocating: `check(context)` is called once per frame until it returns true.
struct WaitForCondition : WaitAwaiter {
    WaitForCondition(bool (*check)(const void*), const void* context)
        : WaitAwaiter({WaitKind::Condition, 0.0, check, context}) {}
    bool await_ready() const { return _wait.Check(_wait.Context); }
};

} // namespace Engine
