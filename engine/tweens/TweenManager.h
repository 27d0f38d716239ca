#pragma once
// Internal to the tween library: the pool and the per-frame walk of one runtime's
// tweens. Game code uses `Tweens`, `Tween` and `Sequence`; the manager is reached
// through them.
//
// One manager belongs to each runtime that has started a tween. It is made on the
// first start and lives in the runtime's frame hooks (the fixed-step hook for
// `TweenUpdate::Fixed`, the tween phase for the others), so it goes when its
// runtime goes. Main thread only.
//
// Walk rules:
// - Tweens are stepped in the order they were started. A tween started during a
//   frame (in a callback of this walk, too) takes its first step in the next frame,
//   one started between frames in the next one; so a tween of d seconds ends in the
//   frame whose time is d after its start. Fixed tweens start with the next fixed step.
// - A tween whose target is gone is killed quietly before its step: no callbacks, as
//   they would reach a dead object.
// - Callbacks may start, kill and complete any tween, this one included. Killed
//   records are freed at the end of the next pass, when no callback is running, so
//   nothing a callback stands on goes away under it and the walk's list never moves.
// - An exception from a callback, getter or setter is logged and ends that call only.

#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class Runtime;

class TweenManager {
public:
    // The manager of the running runtime, made on first use when `create`; null when
    // no runtime runs (or it has none and `create` is false).
    static TweenManager* ForCurrentRuntime(bool create = true);
    // The manager a handle was made by, while it lives.
    static TweenManager* Find(uint32_t serial);

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // A fresh record of `kind` with the default options, playing, first stepped in
    // the next walk. `target` may be null.
    Tween Start(TweenKind kind, Object* target, float duration);
    Sequence StartSequence();

    // The record a handle names while it is active, else null.
    TweenRecord* Live(uint32_t index, uint32_t generation);
    TweenRecord* Live(const Tween& tween);
    TweenRecord& Record(uint32_t index) { return *_records[index]; }
    // The walk counter of the pass that steps tweens of `update` (see TweenRecord::SpawnWalk).
    uint64_t WalkCounter(TweenUpdate update) const;
    // Takes a record that has not started out of the walk: its sequence drives it now.
    void Nest(uint32_t child, uint32_t parent);

    // Control of a top-level record (the handles check the contracts).
    void Play(uint32_t index);
    void Pause(uint32_t index);
    void Rewind(uint32_t index);
    void Restart(uint32_t index);
    void Complete(uint32_t index);
    void Kill(uint32_t index, bool complete);

    int KillTarget(const Object& target, bool complete);
    int CompleteTarget(const Object& target);
    int KillAll(bool complete);
    bool IsTweening(const Object& target) const;
    // Tweens and sequences that are active at the top level (not inside a sequence).
    int ActiveCount() const;
    // Records made so far, in use or pooled.
    int RecordCount() const { return static_cast<int>(_records.size()); }

private:
    class BusyScope;

    explicit TweenManager(Runtime& runtime);

    void RunFramePhase();
    void RunFixedStep();
    void Walk(TweenUpdate update, float scaledDelta, float unscaledDelta, uint64_t walk);
    void Advance(uint32_t index, double delta);
    // Puts a record at `position` seconds of its timeline, firing its callbacks.
    void Goto(uint32_t index, double position);
    // Sets the value for progress `fraction` of loop `loop` (a sequence: its items).
    void Place(uint32_t index, int loop, double fraction);
    void PlaceItems(uint32_t index, int loop, double time);
    void MoveItems(uint32_t index, double time);
    // Back to the start value with the timeline at 0; a sequence rewinds its items.
    void RewindRecord(uint32_t index);
    void ResetItems(uint32_t index);
    void ClearPassFlags(uint32_t index);
    void Finish(uint32_t index);
    void EndCurrentLoop(uint32_t index);

    void KillRecord(uint32_t index, bool quietly);
    void MarkKilled(uint32_t index);
    void FireKillCallbacks(uint32_t index);
    void Invoke(TweenRecord& record, TweenCallback TweenRecord::*slot, const char* what);
    void InvokeItem(uint32_t index, size_t item);

    bool IsTopLevelLive(uint32_t index) const;
    bool Concerns(uint32_t index, const Object& target) const;
    static bool TargetAlive(const TweenRecord& record);

    void Free(uint32_t index);
    void CompactIfIdle();

    Runtime* _runtime;
    uint32_t _serial;
    std::vector<std::unique_ptr<TweenRecord>> _records;
    std::vector<uint32_t> _free;
    // Top-level records in start order; dead and nested entries leave at compaction.
    std::vector<uint32_t> _active;
    std::vector<uint32_t> _pendingFree;
    std::vector<uint32_t> _freeWork;
    int _busy = 0;
    bool _needsCompaction = false;
    uint64_t _fixedWalk = 0;
};

} // namespace Engine
