#pragma once
// `Sequence`: a tween made of other tweens, callbacks and waits laid on one
// timeline. `Append` puts a tween after everything so far, `Join` starts it with
// the item added last, `Insert` at a given second; intervals and callbacks likewise.
// A tween put into a sequence leaves the frame's walk: the sequence drives it, and
// each tween reads its start value when the sequence reaches it, so a move appended
// after another move starts where the first one ended.
//
// Build a sequence right after making it, before its first step; a tween can join
// only while it has not started, and only one sequence. Loops, ease, delay and the
// callbacks of `Tween` apply to the whole timeline (a sequence eases linearly by
// default). On a Yoyo loop the tweens play backwards; callbacks fire only going
// forwards; Incremental loops play as Restart. The tweens inside keep their own ease,
// delay and loops; their update pass and time scale are the sequence's. A sequence's
// target is the first target among its tweens unless it is given one: it stops
// quietly when that one dies, and skips any other tween whose target has died.

#include "engine/tweens/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence Append(Tween tween) const;
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float atSeconds, TweenCallback callback) const;

private:
    friend class TweenManager;
    Sequence(uint32_t manager, uint32_t index, uint32_t generation) : Tween(manager, index, generation) {}
};

} // namespace Engine
