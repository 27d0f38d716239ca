#pragma once
// The runtime's table of running routines and the two passes that resume them:
// `Tick` after Update (next frame, timed and condition waits) and `TickEndOfFrame`
// at the end of the frame. Records are pooled, so starting and finishing routines
// allocates nothing once the pool has grown (the coroutine frame itself is the
// only allocation of a start); resuming never allocates.

#include "engine/objects/Ref.h"
#include "engine/routines/Cancellation.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
struct FrameClock;

// Names one start of a routine; reads as not running once it has ended or stopped.
struct RoutineHandle {
    uint32_t Index = 0;
    uint32_t Generation = 0;
    bool IsRunning() const;
    // Stops it if it is still running; its frame is freed, no further code runs.
    void Stop() const;
    explicit operator bool() const { return Index != 0; }
    bool operator==(const RoutineHandle&) const = default;

    // `co_await handle` resumes once that routine has ended.
    WaitForCondition operator co_await() const;
};

struct RoutineRecord {
    Routine::Handle Root;
    std::coroutine_handle<> Current;
    RoutineWait Wait;
    double Until = 0.0;
    int64_t Frame = 0;
    uint64_t Serial = 0;
    Component* Owner = nullptr;
    Ref<Component> OwnerRef;
    CancellationToken Token;
    uint32_t Index = 0;
    uint32_t Generation = 1;
    bool InUse = false;
    bool Running = false;
    bool StopRequested = false;
    bool CancelRequested = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(FrameClock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait and keeps it. `owner` (may be null) is
    // the component it belongs to; `token` ends it by cancellation.
    RoutineHandle Start(Routine routine, Component* owner, CancellationToken token = {});
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component& owner);
    // Ends every routine; used when the runtime shuts down.
    void StopAll();

    void Tick();
    void TickEndOfFrame();

    int RunningCount() const { return _running; }

    // Called by the awaitables while a routine suspends.
    void Suspend(RoutineRecord& record, std::coroutine_handle<> handle, const RoutineWait& wait);

private:
    RoutineRecord* Resolve(RoutineHandle handle) const;
    RoutineRecord& Allocate();
    void Resume(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    bool IsReady(RoutineRecord& record);
    void Compact();

    FrameClock& _clock;
    std::vector<std::unique_ptr<RoutineRecord>> _records; // slot 0 unused
    std::vector<uint32_t> _free;
    std::vector<RoutineRecord*> _order; // start order; finished entries removed by Compact
    uint64_t _serial = 0;
    int _running = 0;
    // Let the passes skip work that an idle frame does not need.
    int _finishedSinceCompact = 0;
    bool _endOfFrameWaiting = false;
};

} // namespace Engine
