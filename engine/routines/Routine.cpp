/*
 * Moves control between nested routines and the scheduler. Awaiting a child shares the parent's
 * record with it and jumps straight into it; a finished child jumps back to its parent. The
 * record's Current is updated on both jumps to name the routine now running, and waits suspend
 * through that same record, which also carries the cancellation token.
 */
#include "engine/routines/Routine.h"

#include "engine/loop/Runtime.h"
#include "engine/routines/RoutineScheduler.h"

#include <cassert>

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.Continuation && promise.Record) {
        promise.Record->Current = promise.Continuation;
        return promise.Continuation;
    }
    // An outermost routine has no parent, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& child = Child.promise();
    child.Record = parent.promise().Record;
    child.Continuation = parent;
    if (child.Record) {
        child.Record->Current = Child;
    }
    return Child;
}

void Routine::NestedAwaiter::await_resume() const {
    // An exception that ended the child surfaces at the parent's co_await.
    if (Child && Child.promise().Error) {
        std::rethrow_exception(Child.promise().Error);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        // Emptying the source keeps its destructor from destroying the same frame again.
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool WaitAwaiter::await_suspend(Routine::Handle handle) {
    _record = handle.promise().Record;
    // Awaiting outside a started routine has nobody to resume it: a broken contract.
    assert(_record && "a routine must be started (StartCoroutine or Async::Run) before it can wait");
    if (!_record) {
        throw std::logic_error("a routine waited before it was started");
    }
    if (_record->Token.IsCancellationRequested()) {
        _record->CancelRequested = true;
        // Returning false resumes the routine at once, so await_resume throws without the
        // scheduler being involved.
        return false;
    }
    Runtime::Current().Routines().Suspend(*_record, handle, _wait);
    return true;
}

void WaitAwaiter::await_resume() const {
    if (_record && _record->CancelRequested) {
        throw OperationCanceled();
    }
}

WaitUntil::WaitUntil(std::function<bool()> condition)
    : WaitAwaiter(
          {WaitKind::Condition, 0.0,
           [](const void* context) { return (*static_cast<const std::function<bool()>*>(context))(); },
           nullptr}),
      _condition(std::move(condition)) {
    // Set in the body because _condition is constructed after the base; this object must stay in
    // place while the wait is pending.
    _wait.Context = &_condition;
}

WaitWhile::WaitWhile(std::function<bool()> condition)
    : WaitAwaiter(
          {WaitKind::Condition, 0.0,
           [](const void* context) { return !(*static_cast<const std::function<bool()>*>(context))(); },
           nullptr}),
      _condition(std::move(condition)) {
    _wait.Context = &_condition;
}

} // namespace Engine
