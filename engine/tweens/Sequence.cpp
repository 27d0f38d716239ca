/*
 * Lays tweens, waits and callbacks on a timeline by adding items to the sequence's record. The
 * append and join calls for tweens and callbacks only work out a time and pass it to the matching
 * insert call, which does the checks. Two values on the record carry the layout from call to call:
 * `Duration`, the end so far, and `LastItemStart`, where a join begins. A refused call leaves both
 * as they were.
 */
#include "engine/tweens/Sequence.h"

#include "engine/log/Contract.h"
#include "engine/tweens/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The sequence record when it may still be built, else null (with the contract
// reported when the handle is live but the sequence is past building).
TweenRecord* Buildable(TweenRecord* sequence, const char* call) {
    if (!sequence) {
        return nullptr;
    }
    if (sequence->Started || sequence->Parent != NoTweenRecord) {
        ContractFailed("Sequence {0} refused: build a sequence before its first step and before it goes into "
                       "another sequence",
                       call);
        return nullptr;
    }
    return sequence;
}

bool ValidTime(float seconds, const char* call) {
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        ContractFailed("Sequence {0} refused: the time {1} must be finite and not negative", call, seconds);
        return false;
    }
    return true;
}

// The end only moves outwards: with `Duration` 2, an item ending at 1.5 leaves it at 2.
void Extend(TweenRecord& sequence, double end) {
    sequence.Duration = std::max(sequence.Duration, static_cast<float>(end));
}

} // namespace

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    TweenManager* manager = nullptr;
    TweenRecord* sequence = Buildable(Resolve(&manager), "Insert");
    if (!sequence || !ValidTime(atSeconds, "Insert")) {
        return *this;
    }
    TweenRecord* child = tween.Resolve();
    // An index has meaning only within its own manager, and `Nest` below is given bare indices.
    if (!child || tween._manager != _manager) {
        ContractFailed("Sequence Insert refused: the tween has ended or belongs to another engine");
        return *this;
    }
    if (child == sequence || child->Parent != NoTweenRecord || child->Started) {
        ContractFailed("Sequence Insert refused: a tween joins one sequence, once, before its first step");
        return *this;
    }
    if (child->IsEndless()) {
        ContractFailed("Sequence Insert refused: an endless tween has no end to line the next one up with; "
                       "give it a loop count");
        return *this;
    }
    SequenceItem item;
    item.What = SequenceItem::Kind::Tween;
    item.Start = atSeconds;
    item.Span = child->TotalSpan();
    item.Record = tween._index;
    sequence->Items.push_back(std::move(item));
    sequence->LastItemStart = atSeconds;
    Extend(*sequence, atSeconds + child->TotalSpan());
    // The first target found stays: later tweens do not replace it, nor one already set through
    // `SetTarget`.
    if (!sequence->HasTarget && child->HasTarget) {
        sequence->Target = child->Target;
        sequence->HasTarget = true;
    }
    manager->Nest(tween._index, _index);
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    TweenRecord* sequence = Resolve();
    return Insert(sequence ? sequence->Duration : 0.0f, tween);
}

Sequence Sequence::Join(Tween tween) const {
    TweenRecord* sequence = Resolve();
    // After appending A (2 s) and then B, `LastItemStart` is 2, so a joined C starts at 2 beside
    // B.
    return Insert(sequence ? static_cast<float>(sequence->LastItemStart) : 0.0f, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenRecord* sequence = Buildable(Resolve(), "AppendInterval");
    if (!sequence || !ValidTime(seconds, "AppendInterval")) {
        return *this;
    }
    SequenceItem item;
    item.What = SequenceItem::Kind::Interval;
    // Read before `Extend` moves the end: from `Duration` 2, a wait of 0.5 covers 2 to 2.5, and
    // the next append starts at 2.5.
    item.Start = sequence->Duration;
    item.Span = seconds;
    sequence->LastItemStart = item.Start;
    Extend(*sequence, item.Start + seconds);
    sequence->Items.push_back(std::move(item));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback callback) const {
    TweenRecord* sequence = Buildable(Resolve(), "InsertCallback");
    if (!sequence || !ValidTime(atSeconds, "InsertCallback")) {
        return *this;
    }
    SequenceItem item;
    item.What = SequenceItem::Kind::Callback;
    item.Start = atSeconds;
    item.Callback = std::move(callback);
    sequence->LastItemStart = atSeconds;
    // A callback has no span but can still lengthen the timeline: at 3 s in a 1 s sequence, it
    // makes `Duration` 3.
    Extend(*sequence, atSeconds);
    sequence->Items.push_back(std::move(item));
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    TweenRecord* sequence = Resolve();
    // The callback also becomes the last item, so a `Join` after it starts at the callback's time,
    // not with the tween before it.
    return InsertCallback(sequence ? sequence->Duration : 0.0f, std::move(callback));
}

} // namespace Engine
