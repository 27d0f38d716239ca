#include "engine/tweens/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/tweens/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {
namespace {

// A tween this close to its end (seconds) has ended: frame deltas that add up to
// the duration in decimal do not always do so in binary.
constexpr double EndTolerance = 1e-6;
constexpr size_t InitialRecords = 64;

std::vector<TweenManager*>& Managers() {
    static std::vector<TweenManager*> managers;
    return managers;
}

uint32_t s_nextSerial = 1;

} // namespace

// Marks the manager's own work on the stack (walks, completions, kills with their
// callbacks): records are freed only when none is, at the end of a pass.
class TweenManager::BusyScope {
public:
    explicit BusyScope(TweenManager& manager) : _manager(manager) { ++_manager._busy; }
    ~BusyScope() { --_manager._busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenManager& _manager;
};

TweenManager::TweenManager(Runtime& runtime) : _runtime(&runtime), _serial(s_nextSerial++) {
    _records.reserve(InitialRecords);
    _free.reserve(InitialRecords);
    _active.reserve(InitialRecords);
    _pendingFree.reserve(InitialRecords);
    _freeWork.reserve(InitialRecords);
    Managers().push_back(this);
}

TweenManager::~TweenManager() {
    std::erase(Managers(), this);
}

TweenManager* TweenManager::ForCurrentRuntime(bool create) {
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    Runtime& runtime = Runtime::Current();
    for (TweenManager* manager : Managers()) {
        if (manager->_runtime == &runtime) {
            return manager;
        }
    }
    if (!create) {
        return nullptr;
    }
    // The hooks own the manager, so it goes with the runtime's hook list.
    std::shared_ptr<TweenManager> manager(new TweenManager(runtime));
    runtime.AddFrameHook(FramePhase::FixedStep, [manager] { manager->RunFixedStep(); });
    runtime.AddFrameHook(FramePhase::Tweens, [manager] { manager->RunFramePhase(); });
    return manager.get();
}

TweenManager* TweenManager::Find(uint32_t serial) {
    for (TweenManager* manager : Managers()) {
        if (manager->_serial == serial) {
            return manager;
        }
    }
    return nullptr;
}

Tween TweenManager::Start(TweenKind kind, Object* target, float duration) {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_records.size());
        _records.push_back(std::make_unique<TweenRecord>());
    }
    TweenRecord& r = *_records[index];
    // Everything but the generation, the emptied callbacks and the kept capacity.
    r.InUse = true;
    r.Killed = false;
    r.Parent = NoTweenRecord;
    r.Kind = kind;
    r.Target = Ref<Object>(target);
    r.HasTarget = target != nullptr;
    r.Duration = duration;
    r.Delay = 0.0f;
    r.Loops = 1;
    r.LoopMode = LoopType::Restart;
    r.Easing = kind == TweenKind::Sequence || kind == TweenKind::Interval ? Ease::Linear : Ease::OutQuad;
    r.Shape = EaseShape{};
    r.UpdateMode = TweenUpdate::Normal;
    r.IgnoreTimeScale = false;
    r.Relative = false;
    r.AutoKill = true;
    r.Playing = true;
    r.Started = false;
    r.CompleteFired = false;
    r.Position = 0.0;
    r.CompletedLoops = 0;
    r.SpawnWalk = WalkCounter(TweenUpdate::Normal);
    r.From = Vector3::Zero();
    r.To = Vector3::Zero();
    r.FromRotation = Quaternion::Identity();
    r.ToRotation = Quaternion::Identity();
    r.Axis = 0;
    r.Rotate = RotateMode::Shortest;
    r.Vibrato = 0;
    r.Elasticity = 1.0f;
    r.FixedFrom = false;
    r.PathKind = PathType::CatmullRom;
    r.PathResolution = 10;
    r.LastItemStart = 0.0;
    r.SequenceTime = 0.0;
    r.SequenceLoop = 0;
    _active.push_back(index);
    return Tween(_serial, index, r.Generation);
}

Sequence TweenManager::StartSequence() {
    Tween tween = Start(TweenKind::Sequence, nullptr, 0.0f);
    return Sequence(tween._manager, tween._index, tween._generation);
}

TweenRecord* TweenManager::Live(uint32_t index, uint32_t generation) {
    if (index >= _records.size()) {
        return nullptr;
    }
    TweenRecord& r = *_records[index];
    return r.InUse && !r.Killed && r.Generation == generation ? &r : nullptr;
}

TweenRecord* TweenManager::Live(const Tween& tween) {
    return tween._manager == _serial ? Live(tween._index, tween._generation) : nullptr;
}

uint64_t TweenManager::WalkCounter(TweenUpdate update) const {
    // The frame passes count frames, so that a tween started anywhere in a frame (a
    // fixed step included) waits for the next one; the fixed pass counts its steps.
    return update == TweenUpdate::Fixed ? _fixedWalk : static_cast<uint64_t>(_runtime->Clock().FrameCount);
}

void TweenManager::Nest(uint32_t child, uint32_t parent) {
    // Its entry in the walk's list is skipped from now on and leaves at compaction.
    _records[child]->Parent = parent;
    _needsCompaction = true;
}

// ---- The walk -------------------------------------------------------------------

void TweenManager::RunFramePhase() {
    {
        BusyScope busy(*this);
        const FrameClock& clock = _runtime->Clock();
        const uint64_t frame = WalkCounter(TweenUpdate::Normal);
        Walk(TweenUpdate::Normal, clock.DeltaTime, clock.UnscaledDeltaTime, frame);
        Walk(TweenUpdate::Late, clock.DeltaTime, clock.UnscaledDeltaTime, frame);
    }
    CompactIfIdle();
}

void TweenManager::RunFixedStep() {
    {
        BusyScope busy(*this);
        const FrameClock& clock = _runtime->Clock();
        ++_fixedWalk;
        Walk(TweenUpdate::Fixed, clock.FixedDeltaTime, clock.FixedDeltaTime, _fixedWalk);
    }
    CompactIfIdle();
}

void TweenManager::Walk(TweenUpdate update, float scaledDelta, float unscaledDelta, uint64_t walk) {
    // By index: callbacks may start tweens, which appends to the list.
    for (size_t i = 0; i < _active.size(); ++i) {
        const uint32_t index = _active[i];
        TweenRecord& r = *_records[index];
        if (!r.InUse || r.Killed || r.Parent != NoTweenRecord || r.UpdateMode != update) {
            continue;
        }
        if (!TargetAlive(r)) {
            // Paused ones too, so that a dead object's tweens do not sit in the pool.
            KillRecord(index, true);
            continue;
        }
        if (!r.Playing || r.SpawnWalk == walk) {
            continue;
        }
        if (r.CompleteFired && !r.IsEndless()) {
            // Played again after completing without auto-kill: nothing left to play.
            r.Playing = false;
            continue;
        }
        const float delta = r.IgnoreTimeScale ? unscaledDelta : scaledDelta;
        if (delta > 0.0f) {
            Advance(index, delta);
        }
    }
}

void TweenManager::Advance(uint32_t index, double delta) {
    TweenRecord& r = *_records[index];
    Goto(index, r.Position + delta);
    if (!r.Killed && r.CompleteFired && !r.IsEndless()) {
        Finish(index);
    }
}

void TweenManager::Goto(uint32_t index, double position) {
    TweenRecord& r = *_records[index];
    if (r.IsEndless() && r.Duration <= 0.0f) {
        // An empty timeline cannot loop for ever: it plays once.
        r.Loops = 1;
    }
    const bool endless = r.IsEndless();
    const double total = endless ? std::numeric_limits<double>::infinity() : r.TotalSpan();
    position = std::clamp(position, 0.0, total);
    r.Position = position;
    const bool atEnd = !endless && position >= total - EndTolerance;
    if (position < r.Delay && !atEnd) {
        if (r.Started) {
            // Gone back into the delay (a sequence playing backwards): show the start.
            Place(index, 0, 0.0);
        }
        return;
    }
    if (!r.Started) {
        r.Started = true;
        CaptureTweenStart(r);
        if (r.Killed) {
            return;
        }
    }

    int loop = 0;
    double fraction = 1.0;
    if (atEnd) {
        loop = r.Loops - 1;
    } else if (r.Duration > 0.0f) {
        const double elapsed = position - r.Delay;
        const double loops = std::floor(elapsed / r.Duration);
        loop = static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max() - 1)));
        fraction = (elapsed - loops * r.Duration) / r.Duration;
    }
    const int completedLoops = atEnd ? r.Loops : loop;

    Place(index, loop, fraction);
    if (r.Killed) {
        return;
    }
    Invoke(r, &TweenRecord::OnUpdate, "tween OnUpdate");
    while (r.CompletedLoops < completedLoops && !r.Killed) {
        ++r.CompletedLoops;
        Invoke(r, &TweenRecord::OnStepComplete, "tween OnStepComplete");
    }
    if (atEnd && !r.CompleteFired && !r.Killed) {
        r.CompleteFired = true;
        Invoke(r, &TweenRecord::OnComplete, "tween OnComplete");
    }
}

void TweenManager::Place(uint32_t index, int loop, double fraction) {
    TweenRecord& r = *_records[index];
    const bool backward = r.LoopMode == LoopType::Yoyo && loop % 2 == 1;
    const float progress = static_cast<float>(backward ? 1.0 - fraction : fraction);
    const float eased = EvaluateEase(r.Easing, progress, r.Shape);
    if (r.Kind == TweenKind::Sequence) {
        PlaceItems(index, loop, static_cast<double>(eased) * r.Duration);
        return;
    }
    ApplyTween(r, eased, r.LoopMode == LoopType::Incremental ? loop : 0);
}

void TweenManager::PlaceItems(uint32_t index, int loop, double time) {
    TweenRecord& r = *_records[index];
    if (loop != r.SequenceLoop) {
        // Finish the loop that was playing, in its own direction, then begin afresh.
        const bool wasBackward = r.LoopMode == LoopType::Yoyo && r.SequenceLoop % 2 == 1;
        MoveItems(index, wasBackward ? 0.0 : static_cast<double>(r.Duration));
        if (r.Killed) {
            return;
        }
        if (r.LoopMode == LoopType::Yoyo) {
            // Backward passes fire nothing; a forward one fires everything again.
            if (loop % 2 == 0) {
                ClearPassFlags(index);
            }
        } else {
            ResetItems(index);
        }
        r.SequenceLoop = loop;
    }
    MoveItems(index, time);
}

void TweenManager::MoveItems(uint32_t index, double time) {
    TweenRecord& r = *_records[index];
    const bool forward = time >= r.SequenceTime;
    r.SequenceTime = time;
    // Building is refused once a sequence has started, so the items stay put.
    for (size_t i = 0; i < r.Items.size() && !r.Killed; ++i) {
        SequenceItem& item = r.Items[i];
        if (item.What == SequenceItem::Kind::Callback) {
            if (forward && !item.Fired && time >= item.Start) {
                item.Fired = true;
                InvokeItem(index, i);
            }
            continue;
        }
        if (item.What != SequenceItem::Kind::Tween) {
            continue;
        }
        TweenRecord& child = *_records[item.Record];
        const double local = time - item.Start;
        if ((local < 0.0 && !child.Started) || child.Killed || !TargetAlive(child)) {
            continue;
        }
        const double clamped = std::clamp(local, 0.0, item.Span);
        if (child.Started && clamped == child.Position) {
            continue;
        }
        Goto(item.Record, clamped);
    }
}

void TweenManager::RewindRecord(uint32_t index) {
    TweenRecord& r = *_records[index];
    if (r.Kind == TweenKind::Sequence) {
        ResetItems(index);
        r.SequenceLoop = 0;
    } else if (r.Started && TargetAlive(r)) {
        ApplyTween(r, 0.0f, 0);
    }
    r.Position = 0.0;
    r.CompletedLoops = 0;
    r.CompleteFired = false;
}

void TweenManager::ResetItems(uint32_t index) {
    TweenRecord& r = *_records[index];
    // Latest first, so that where two tweens move the same thing the earlier start wins.
    for (size_t i = r.Items.size(); i > 0; --i) {
        SequenceItem& item = r.Items[i - 1];
        item.Fired = false;
        if (item.What == SequenceItem::Kind::Tween) {
            RewindRecord(item.Record);
        }
    }
    r.SequenceTime = 0.0;
}

void TweenManager::ClearPassFlags(uint32_t index) {
    TweenRecord& r = *_records[index];
    for (SequenceItem& item : r.Items) {
        item.Fired = false;
        if (item.What == SequenceItem::Kind::Tween) {
            TweenRecord& child = *_records[item.Record];
            child.CompleteFired = false;
            child.CompletedLoops = 0;
            if (child.Kind == TweenKind::Sequence) {
                ClearPassFlags(item.Record);
            }
        }
    }
}

void TweenManager::Finish(uint32_t index) {
    TweenRecord& r = *_records[index];
    if (r.AutoKill) {
        KillRecord(index, false);
    } else {
        r.Playing = false;
    }
}

void TweenManager::EndCurrentLoop(uint32_t index) {
    TweenRecord& r = *_records[index];
    if (!r.Started) {
        Goto(index, r.Delay);
        if (r.Killed) {
            return;
        }
    }
    const double elapsed = std::max(r.Position - r.Delay, 0.0);
    const double loops = r.Duration > 0.0f ? std::floor(elapsed / r.Duration) : 0.0;
    const int loop =
        static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    r.Position = r.Delay + (loops + 1.0) * r.Duration;
    Place(index, loop, 1.0);
    if (r.Killed) {
        return;
    }
    Invoke(r, &TweenRecord::OnUpdate, "tween OnUpdate");
    if (!r.Killed && !r.CompleteFired) {
        r.CompleteFired = true;
        Invoke(r, &TweenRecord::OnComplete, "tween OnComplete");
    }
}

// ---- Control --------------------------------------------------------------------

void TweenManager::Play(uint32_t index) {
    _records[index]->Playing = true;
}

void TweenManager::Pause(uint32_t index) {
    _records[index]->Playing = false;
}

void TweenManager::Rewind(uint32_t index) {
    BusyScope busy(*this);
    TweenRecord& r = *_records[index];
    if (!TargetAlive(r)) {
        KillRecord(index, true);
        return;
    }
    RewindRecord(index);
    r.Playing = false;
}

void TweenManager::Restart(uint32_t index) {
    BusyScope busy(*this);
    Rewind(index);
    TweenRecord& r = *_records[index];
    if (!r.Killed) {
        r.Playing = true;
    }
}

void TweenManager::Complete(uint32_t index) {
    BusyScope busy(*this);
    TweenRecord& r = *_records[index];
    if (!TargetAlive(r)) {
        KillRecord(index, true);
        return;
    }
    if (r.IsEndless()) {
        EndCurrentLoop(index);
    } else {
        Goto(index, r.TotalSpan());
    }
    if (!r.Killed) {
        Finish(index);
    }
}

void TweenManager::Kill(uint32_t index, bool complete) {
    BusyScope busy(*this);
    if (complete) {
        Complete(index);
    }
    // Quietly when the target is gone, as in the walk: OnKill would reach a dead object.
    KillRecord(index, !TargetAlive(*_records[index]));
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    BusyScope busy(*this);
    int count = 0;
    // Only those live now: a completion that starts the next tween on the same
    // target (a ping-pong) would otherwise be caught again, for ever.
    const size_t existing = _active.size();
    for (size_t i = 0; i < existing && i < _active.size(); ++i) {
        const uint32_t index = _active[i];
        if (IsTopLevelLive(index) && Concerns(index, target)) {
            ++count;
            Kill(index, complete);
        }
    }
    return count;
}

int TweenManager::CompleteTarget(const Object& target) {
    BusyScope busy(*this);
    int count = 0;
    const size_t existing = _active.size();
    for (size_t i = 0; i < existing && i < _active.size(); ++i) {
        const uint32_t index = _active[i];
        if (IsTopLevelLive(index) && Concerns(index, target)) {
            ++count;
            Complete(index);
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    BusyScope busy(*this);
    int count = 0;
    // Only those live now: tweens that the kills' callbacks start are kept.
    const size_t existing = _active.size();
    for (size_t i = 0; i < existing && i < _active.size(); ++i) {
        const uint32_t index = _active[i];
        if (IsTopLevelLive(index)) {
            ++count;
            Kill(index, complete);
        }
    }
    return count;
}

bool TweenManager::IsTweening(const Object& target) const {
    for (uint32_t index : _active) {
        if (IsTopLevelLive(index) && Concerns(index, target)) {
            return true;
        }
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (uint32_t index : _active) {
        count += IsTopLevelLive(index) ? 1 : 0;
    }
    return count;
}

// ---- Kills and callbacks ----------------------------------------------------------

void TweenManager::KillRecord(uint32_t index, bool quietly) {
    BusyScope busy(*this);
    TweenRecord& r = *_records[index];
    if (!r.InUse || r.Killed) {
        return;
    }
    MarkKilled(index);
    if (r.Parent == NoTweenRecord) {
        _pendingFree.push_back(index);
    }
    _needsCompaction = true;
    if (!quietly) {
        FireKillCallbacks(index);
    }
}

void TweenManager::MarkKilled(uint32_t index) {
    TweenRecord& r = *_records[index];
    r.Killed = true;
    r.Playing = false;
    ++r.Generation;
    for (const SequenceItem& item : r.Items) {
        if (item.What == SequenceItem::Kind::Tween) {
            MarkKilled(item.Record);
        }
    }
}

void TweenManager::FireKillCallbacks(uint32_t index) {
    TweenRecord& r = *_records[index];
    for (size_t i = 0; i < r.Items.size(); ++i) {
        if (r.Items[i].What == SequenceItem::Kind::Tween) {
            FireKillCallbacks(r.Items[i].Record);
        }
    }
    Invoke(r, &TweenRecord::OnKill, "tween OnKill");
}

void TweenManager::Invoke(TweenRecord& record, TweenCallback TweenRecord::*slot, const char* what) {
    if (!(record.*slot)) {
        return;
    }
    // Called from a local, so a callback that replaces itself does not pull its own
    // storage away; put back unless it was replaced.
    TweenCallback callback = std::move(record.*slot);
    try {
        callback();
    } catch (...) {
        Log::Exception(what, std::current_exception());
    }
    if (!(record.*slot)) {
        record.*slot = std::move(callback);
    }
}

void TweenManager::InvokeItem(uint32_t index, size_t item) {
    TweenRecord& r = *_records[index];
    if (!r.Items[item].Callback) {
        return;
    }
    TweenCallback callback = std::move(r.Items[item].Callback);
    try {
        callback();
    } catch (...) {
        Log::Exception("sequence callback", std::current_exception());
    }
    if (!r.Items[item].Callback) {
        r.Items[item].Callback = std::move(callback);
    }
}

// ---- Queries and the pool ---------------------------------------------------------

bool TweenManager::IsTopLevelLive(uint32_t index) const {
    const TweenRecord& r = *_records[index];
    return r.InUse && !r.Killed && r.Parent == NoTweenRecord;
}

bool TweenManager::Concerns(uint32_t index, const Object& target) const {
    const TweenRecord& r = *_records[index];
    if (r.HasTarget && r.Target.Id() == target.Id()) {
        return true;
    }
    for (const SequenceItem& item : r.Items) {
        if (item.What == SequenceItem::Kind::Tween && Concerns(item.Record, target)) {
            return true;
        }
    }
    return false;
}

bool TweenManager::TargetAlive(const TweenRecord& record) {
    return !record.HasTarget || record.Target.Get() != nullptr;
}

void TweenManager::Free(uint32_t index) {
    TweenRecord& r = *_records[index];
    for (const SequenceItem& item : r.Items) {
        if (item.What == SequenceItem::Kind::Tween) {
            Free(item.Record);
        }
    }
    // Capacity is kept: the next start reuses it.
    r.Items.clear();
    r.PathPoints.clear();
    r.Path.Clear();
    r.Getter.Reset();
    r.Setter.Reset();
    r.OnUpdate.Reset();
    r.OnStepComplete.Reset();
    r.OnComplete.Reset();
    r.OnKill.Reset();
    r.Target.Reset();
    r.HasTarget = false;
    r.InUse = false;
    r.Killed = false;
    r.Parent = NoTweenRecord;
    _free.push_back(index);
}

void TweenManager::CompactIfIdle() {
    // Once per pass rather than per kill: a kill between frames then costs nothing
    // more, and the pool needs room for the tweens of one frame's kills besides the
    // live ones. Freeing runs the destructors of captured state, which may kill more
    // tweens: those wait for the next round instead of changing the lists in use.
    while (_busy == 0 && _needsCompaction) {
        _needsCompaction = false;
        ++_busy;
        std::erase_if(_active, [this](uint32_t index) {
            const TweenRecord& r = *_records[index];
            return !r.InUse || r.Killed || r.Parent != NoTweenRecord;
        });
        _freeWork.swap(_pendingFree);
        for (uint32_t index : _freeWork) {
            Free(index);
        }
        _freeWork.clear();
        --_busy;
    }
}

} // namespace Engine
