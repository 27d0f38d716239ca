/*
 * Starts routines, resumes them when their waits are over and frees them when they end. Start runs
 * a routine to its first wait, where the awaitable calls Suspend to store what to wait for; Tick
 * and TickEndOfFrame later find the record in the start order and Resume it. Finish destroys the
 * coroutine frame but leaves the record listed, so a pass can go on by index while routines end or
 * begin under it, and Compact afterwards recycles the slots.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Component.h"
#include "engine/time/Time.h"

#include <cassert>

namespace Engine {

bool RoutineHandle::IsRunning() const {
    return Runtime::HasCurrent() && Runtime::Current().Routines().IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (Runtime::HasCurrent()) {
        Runtime::Current().Routines().Stop(*this);
    }
}

// The wait keeps this handle's address, not a copy, so a named handle must stay in place until the
// awaiting routine resumes.
WaitForCondition RoutineHandle::operator co_await() const {
    return WaitForCondition(
        [](const void* context) { return !static_cast<const RoutineHandle*>(context)->IsRunning(); }, this);
}

RoutineScheduler::RoutineScheduler(FrameClock& clock) : _clock(clock) {
    _records.push_back(nullptr);
    _order.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

// A handle matches one use of a slot. Finish raises the generation, so once slot 3 ends at
// generation 1, the handle {3, 1} resolves to null even when a later routine occupies slot 3.
RoutineRecord* RoutineScheduler::Resolve(RoutineHandle handle) const {
    if (handle.Index == 0 || handle.Index >= _records.size()) {
        return nullptr;
    }
    RoutineRecord* record = _records[handle.Index].get();
    return record->InUse && record->Generation == handle.Generation ? record : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return Resolve(handle) != nullptr;
}

RoutineRecord& RoutineScheduler::Allocate() {
    // Grows the pool by one record. Records are held by pointer because _order and the promises
    // keep their addresses while _records reallocates.
    if (_free.empty()) {
        auto record = std::make_unique<RoutineRecord>();
        record->Index = static_cast<uint32_t>(_records.size());
        _records.push_back(std::move(record));
        _free.push_back(_records.back()->Index);
    }
    RoutineRecord& record = *_records[_free.back()];
    _free.pop_back();
    record.InUse = true;
    return record;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, CancellationToken token) {
    if (!routine) {
        return {};
    }
    RoutineRecord& record = Allocate();
    record.Root = routine.Release();
    record.Current = record.Root;
    record.Root.promise().Record = &record;
    record.Owner = owner;
    record.OwnerRef = owner;
    record.Token = std::move(token);
    record.Wait = {};
    record.StopRequested = false;
    record.CancelRequested = false;
    if (owner) {
        ++owner->_routineCount;
    }
    ++_running;
    _order.push_back(&record);
    // Taken before the first step: a routine that ends without waiting is finished inside Resume,
    // which raises the generation, so the returned handle reads as not running.
    RoutineHandle handle{record.Index, record.Generation};
    Resume(record);
    return handle;
}

void RoutineScheduler::Suspend(RoutineRecord& record, std::coroutine_handle<> handle,
                               const RoutineWait& wait) {
    record.Current = handle;
    record.Wait = wait;
    record.Frame = _clock.FrameCount;
    record.Serial = _serial;
    _endOfFrameWaiting = _endOfFrameWaiting || wait.Kind == WaitKind::EndOfFrame;
    switch (wait.Kind) {
    case WaitKind::ScaledSeconds:
        // Relative becomes absolute: a wait of 0.5 begun at scaled time 10.0 is due at 10.5.
        record.Until = _clock.ScaledTime + wait.Seconds;
        break;
    case WaitKind::RealSeconds:
        record.Until = _clock.RealtimeSinceStartup + wait.Seconds;
        break;
    default:
        break;
    }
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    // While this is set, Finish merely notes the stop request, since destroying a coroutine that
    // is not suspended is undefined behaviour.
    record.Running = true;
    record.Current.resume();
    record.Running = false;

    std::exception_ptr error = record.Root.done() ? record.Root.promise().Error : nullptr;
    if (error) {
        std::string context = record.OwnerRef
                                  ? record.OwnerRef->Name() + " (" + record.OwnerRef->TypeName() + ") routine"
                                  : std::string("async sequence");
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceled&) {
            Log::Debug("{0} ended by cancellation", context);
        } catch (...) {
            Log::Exception(context, std::current_exception());
        }
    }
    if (record.Root.done() || record.StopRequested) {
        Finish(record);
    }
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    if (!record.InUse) {
        return;
    }
    if (record.Running) {
        // The routine stopped itself (or its owner) mid-step: its frame is still on
        // the stack, so it is freed once the step reaches its next wait.
        record.StopRequested = true;
        return;
    }
    // Marked free before the frame is destroyed, so a destructor that stops this same routine
    // finds nothing left to do.
    record.InUse = false;
    ++record.Generation;
    ++_finishedSinceCompact;
    if (record.Owner && record.OwnerRef) {
        --record.Owner->_routineCount;
    }
    record.Owner = nullptr;
    record.OwnerRef.Reset();
    record.Token = {};
    --_running;
    Routine::Handle root = std::exchange(record.Root, nullptr);
    record.Current = nullptr;
    // The slot goes back to the pool at the next Compact, once `_order` no longer
    // lists it: a record must never stand twice in the start order.
    // Last: destroying the frame runs the destructors of its locals, which may
    // start or stop other routines.
    root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineRecord* record = Resolve(handle)) {
        Finish(*record);
    }
}

void RoutineScheduler::StopOwnedBy(const Component& owner) {
    // The size is read again at each step because Finish may run destructors that start routines
    // and append to _order. The owner's count ends the search early once its last routine is gone.
    for (size_t i = 0; i < _order.size() && owner._routineCount > 0; ++i) {
        RoutineRecord* record = _order[i];
        if (record->InUse && record->Owner == &owner) {
            Finish(*record);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < _order.size(); ++i) {
        if (_order[i]->InUse) {
            Finish(*_order[i]);
        }
    }
    Compact();
}

bool RoutineScheduler::IsReady(RoutineRecord& record) {
    switch (record.Wait.Kind) {
    case WaitKind::None:
    case WaitKind::NextFrame:
        return true;
    case WaitKind::ScaledSeconds:
        return _clock.ScaledTime >= record.Until;
    case WaitKind::RealSeconds:
        return _clock.RealtimeSinceStartup >= record.Until;
    case WaitKind::EndOfFrame:
        return false;
    case WaitKind::Condition:
        return record.Wait.Check(record.Wait.Context);
    }
    return false;
}

void RoutineScheduler::Tick() {
    ++_serial;
    const size_t count = _order.size(); // routines started during this pass wait for the next
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *_order[i];
        // Finished entries stay listed until Compact. The frame test keeps a wait from ending in
        // the frame it began: one begun during frame 7 is passed over by that frame's Tick and
        // first looked at in frame 8.
        if (!record.InUse || record.Running || record.Wait.Kind == WaitKind::EndOfFrame ||
            record.Frame >= _clock.FrameCount) {
            continue;
        }
        // Cancellation overrides the wait, due or not: the routine is resumed so that the wait can
        // throw inside it and its own handlers run.
        if (record.Token.IsCancellationRequested()) {
            record.CancelRequested = true;
            Resume(record);
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(record);
        } catch (...) {
            Log::Exception(record.OwnerRef ? record.OwnerRef->Name() + " routine condition"
                                           : "async sequence condition",
                           std::current_exception());
            // The exception came from the scheduler's call of the condition, so the routine is
            // freed without being resumed and cannot catch it.
            Finish(record);
            continue;
        }
        if (ready) {
            Resume(record);
        }
    }
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    if (!_endOfFrameWaiting) {
        return;
    }
    _endOfFrameWaiting = false; // set again by any routine that waits once more
    // Keeps a routine that waits for the end of frame again out of this same pass: with serial 12,
    // a wait stamped 11 resumes, while its next one is stamped 12 and fails 12 < 12.
    const uint64_t serial = ++_serial;
    const size_t count = _order.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& record = *_order[i];
        if (record.InUse && !record.Running && record.Wait.Kind == WaitKind::EndOfFrame &&
            record.Serial < serial) {
            if (record.Token.IsCancellationRequested()) {
                record.CancelRequested = true;
            }
            Resume(record);
        }
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (_finishedSinceCompact == 0) {
        return;
    }
    _finishedSinceCompact = 0;
    std::erase_if(_order, [this](const RoutineRecord* record) {
        if (record->InUse) {
            return false;
        }
        _free.push_back(record->Index);
        return true;
    });
}

} // namespace Engine
