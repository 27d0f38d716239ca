/*
 * Implements a handle made of three numbers that are looked up afresh on each call, so no record
 * pointer is kept between calls. Setters write to the record and return the handle even when it is
 * dead or the value is refused, so a chain can run on without checks. A refusal is reported
 * through `ContractFailed` and leaves the record unchanged. Play, pause and the other control
 * calls first pass `Controllable`, then hand the index to the manager.
 */
#include "engine/tweens/Tween.h"

#include "engine/log/Contract.h"
#include "engine/objects/Object.h"
#include "engine/tweens/TweenManager.h"

#include <cmath>

namespace Engine {
TweenRecord* Tween::Resolve(TweenManager** manager) const {
    // A handle whose tween has ended resolves to nothing: a normal case, not a broken contract.
    TweenManager* owner = TweenManager::Find(_manager);
    // Written even when the tween has ended, and null when no manager is found, so callers test
    // the returned record before using it; a live record implies an owner.
    if (manager) {
        *manager = owner;
    }
    return owner ? owner->Live(_index, _generation) : nullptr;
}

bool Tween::IsActive() const {
    TweenRecord* record = Resolve();
    return record != nullptr;
}

bool Tween::IsPlaying() const {
    TweenRecord* record = Resolve();
    return record && record->Playing;
}

bool Tween::IsComplete() const {
    TweenRecord* record = Resolve();
    // Reads a flag on the record, so once auto-kill has released the tween this is false although
    // it did finish.
    return record && record->CompleteFired;
}

float Tween::Duration() const {
    TweenRecord* record = Resolve();
    return record ? record->Duration : 0.0f;
}

double Tween::Elapsed() const {
    TweenRecord* record = Resolve();
    return record ? record->Position : 0.0;
}

int Tween::CompletedLoops() const {
    TweenRecord* record = Resolve();
    return record ? record->CompletedLoops : 0;
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
    TweenRecord* record = Resolve();
    if (!record) {
        return *this;
    }
    // Checked before either write, so a refused ease keeps the old shape too. There is no test of
    // `Started`: ease may change while the tween runs.
    if (!IsKnownEase(ease)) {
        ContractFailed("Ease {0} refused: it names no easing curve; the tween keeps its ease",
                       static_cast<int>(ease));
        return *this;
    }
    record->Easing = ease;
    record->Shape = shape;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    TweenRecord* record = Resolve();
    if (!record) {
        return *this;
    }
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        ContractFailed("Tween delay {0} refused: it must be finite and not negative", seconds);
        return *this;
    }
    // `Sequence::Insert` copies the tween's `TotalSpan` into its item once, so timing has to be
    // settled before the tween is nested.
    if (record->Started || record->Parent != NoTweenRecord) {
        ContractFailed("Tween delay refused: set it right after starting the tween, before its first step "
                       "and before it goes into a sequence");
        return *this;
    }
    record->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    TweenRecord* record = Resolve();
    if (!record) {
        return *this;
    }
    // The cast catches a loop type made from an out-of-range number. The test relies on
    // `Incremental` being the highest value, so an enumerator added after it would be refused
    // here.
    if (loops == 0 || loops < -1 ||
        static_cast<uint8_t>(type) > static_cast<uint8_t>(LoopType::Incremental)) {
        ContractFailed("Tween loops {0} refused: give 1 or more, or -1 for endless, and a known loop type",
                       loops);
        return *this;
    }
    if (record->Started || record->Parent != NoTweenRecord) {
        ContractFailed("Tween loops refused: set them right after starting the tween, before its first step "
                       "and before it goes into a sequence");
        return *this;
    }
    // Sequences are exempt because their `Duration` is still 0 until items are added, and loops
    // may be set before the first `Append`.
    if (loops < 0 && record->Duration <= 0.0f && record->Kind != TweenKind::Sequence) {
        ContractFailed("Endless loops refused for a tween of no duration: it would never end a step");
        return *this;
    }
    record->Loops = loops;
    record->LoopMode = type;
    return *this;
}

Tween Tween::SetUpdate(TweenUpdate update, bool ignoreTimeScale) const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (!record) {
        return *this;
    }
    if (static_cast<uint8_t>(update) > static_cast<uint8_t>(TweenUpdate::Fixed)) {
        ContractFailed("Tween update {0} refused: it names no update pass", static_cast<int>(update));
        return *this;
    }
    // `SpawnWalk` holds the counter of one particular pass, so it is taken again when the pass
    // changes; naming the same pass leaves it alone.
    if (record->UpdateMode != update) {
        record->UpdateMode = update;
        record->SpawnWalk = manager->WalkCounter(update);
    }
    record->IgnoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    TweenRecord* record = Resolve();
    // Leaves the update pass as it is, unlike the overload above, which sets both.
    if (record) {
        record->IgnoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    TweenRecord* record = Resolve();
    if (!record) {
        return *this;
    }
    // Only `Started` matters here, not `Parent`: a tween already in a sequence can still be made
    // relative until it starts.
    if (record->Started) {
        ContractFailed("Tween relative refused: the start value has been read; set it right after the start");
        return *this;
    }
    record->Relative = relative;
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    TweenRecord* record = Resolve();
    if (record) {
        record->AutoKill = autoKill;
    }
    return *this;
}

Tween Tween::SetTarget(Object& target) const {
    TweenRecord* record = Resolve();
    if (record) {
        record->Target = Ref<Object>(&target);
        // On a sequence this flag also stops `Insert` from adopting the target of a tween added
        // later.
        record->HasTarget = true;
    }
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    TweenRecord* record = Resolve();
    // The record has one slot for each event, so a second call replaces the first callback instead
    // of adding to it.
    if (record) {
        record->OnUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) const {
    TweenRecord* record = Resolve();
    if (record) {
        record->OnStepComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
    TweenRecord* record = Resolve();
    // `TweenAnimation::CreateTween` uses this slot to invoke its own event, so setting a callback
    // on the tween it returns cuts that event off.
    if (record) {
        record->OnComplete = std::move(callback);
    }
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) const {
    TweenRecord* record = Resolve();
    if (record) {
        record->OnKill = std::move(callback);
    }
    return *this;
}

namespace {

// The control calls drive top-level tweens only.
bool Controllable(const TweenRecord* record, const char* call) {
    // An ended tween is turned away silently, a nested one with a report. True means the record is
    // live, so the `manager` filled by the same `Resolve` is not null.
    if (!record) {
        return false;
    }
    if (record->Parent != NoTweenRecord) {
        ContractFailed("Tween {0} refused: the tween is inside a sequence; {0} the sequence instead", call);
        return false;
    }
    return true;
}

} // namespace

void Tween::Play() const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (Controllable(record, "Play")) {
        // The manager gets the index without the generation, so it relies on the `Resolve` just
        // above; an index kept from earlier could name a reused record.
        manager->Play(_index);
    }
}

void Tween::Pause() const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (Controllable(record, "Pause")) {
        manager->Pause(_index);
    }
}

void Tween::Rewind() const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (Controllable(record, "Rewind")) {
        manager->Rewind(_index);
    }
}

void Tween::Restart() const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (Controllable(record, "Restart")) {
        manager->Restart(_index);
    }
}

void Tween::Complete() const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (Controllable(record, "Complete")) {
        manager->Complete(_index);
    }
}

void Tween::Kill(bool complete) const {
    TweenManager* manager = nullptr;
    TweenRecord* record = Resolve(&manager);
    if (Controllable(record, "Kill")) {
        // `TweenAnimation::CreateTween` leaves `complete` false when it replaces a live tween, so
        // the old one stops where it is.
        manager->Kill(_index, complete);
    }
}

} // namespace Engine
