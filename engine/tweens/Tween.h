#pragma once
// `Tween`: the handle to one running tween (or sequence) of the tween library. It
// names a pooled record and the generation that record had when the tween started,
// so a handle kept after its tween ended (completed with auto-kill, killed, or
// stopped because its target died) reads as inactive, and every call on it does
// nothing: `Kill()` on a finished tween is safe, as owners that keep "the running
// tween" expect.
//
// Options are set by chaining right after the start, before the tween's first step
// (on the next frame): `Tweens::LocalMove(t, to, 0.2f).SetEase(Ease::Linear).OnComplete(...)`.
// Delay, loops and relative values can no longer change once the tween has begun;
// ease and callbacks can. A tween inside a sequence is driven by its sequence:
// playing, pausing, completing or killing it is refused; control the sequence.

#include "engine/tweens/Ease.h"
#include "engine/tweens/InlineFunction.h"

#include <cstdint>

namespace Engine {

class Object;
class TweenManager;
struct TweenRecord;

// What a tween does at the end of each loop but the last.
enum class LoopType : uint8_t {
    Restart = 0,     // jumps back to its start value
    Yoyo = 1,        // plays backwards on every second loop
    Incremental = 2, // continues from its end value by the same change (rotations the
                     // shorter way, punches, paths and sequences restart instead)
};

// Which pass of the frame advances the tween.
enum class TweenUpdate : uint8_t {
    Normal = 0, // the frame's tween phase, after LateUpdate
    Late = 1,   // the same phase, after every Normal tween
    Fixed = 2,  // each fixed step, by the fixed delta (so it stops with the physics)
};

// How a rotation tween turns toward its end angles.
enum class RotateMode : uint8_t {
    Shortest = 0,  // the shorter way round; never a full turn
    Beyond360 = 1, // through the Euler angles as given, so (0, 720, 0) turns twice
};

class Tween {
public:
    Tween() = default;

    // True from the start until the tween is killed (or completes with auto-kill).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active and not paused.
    bool IsPlaying() const;
    // Reached its end (readable after completion only without auto-kill).
    bool IsComplete() const;
    // One loop, seconds (a sequence: its tweens and intervals end to end). 0 when inactive.
    float Duration() const;
    // Seconds into the tween's timeline, its delay included. 0 when inactive.
    double Elapsed() const;
    int CompletedLoops() const;

    // Default OutQuad (sequences and delays: Linear).
    Tween SetEase(Ease ease, EaseShape shape = {}) const;
    // Seconds before the first step moves anything (the start value is read then).
    Tween SetDelay(float seconds) const;
    // `loops` >= 1, or -1 for endless (an endless tween has no end and never
    // completes by itself; it cannot go in a sequence).
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // `ignoreTimeScale`: advance by real (unscaled) time, so the tween runs on while
    // the game is paused with a time scale of 0. Fixed tweens always use the fixed step.
    Tween SetUpdate(TweenUpdate update, bool ignoreTimeScale = false) const;
    Tween SetUpdate(bool ignoreTimeScale) const;
    // The end value is read as a change from the start value.
    Tween SetRelative(bool relative = true) const;
    // With auto-kill off, a completed tween stays (paused at its end) for Restart or
    // Rewind until it is killed. On by default.
    Tween SetAutoKill(bool autoKill) const;
    // The object the tween belongs to: `Tweens::Kill(target)` finds it by that, and
    // it stops quietly once the object is destroyed. Transform tweens are given theirs.
    Tween SetTarget(Object& target) const;

    // After each step that moved it.
    Tween OnUpdate(TweenCallback callback) const;
    // At the end of each loop, the last one included.
    Tween OnStepComplete(TweenCallback callback) const;
    // Once, when it reaches its end (also through Complete).
    Tween OnComplete(TweenCallback callback) const;
    // When it is killed or completes with auto-kill; not when its target died.
    Tween OnKill(TweenCallback callback) const;

    void Play() const;
    void Pause() const;
    // Back to the start (value included) and paused; the start value read at the
    // first step is kept.
    void Rewind() const;
    // Rewind, delay included, then play.
    void Restart() const;
    // Jumps to the end: the end value, then OnComplete; an endless tween ends at the
    // end of its current loop. Then it is killed unless auto-kill is off.
    void Complete() const;
    // Stops it where it is; with `complete`, completes it first.
    void Kill(bool complete = false) const;

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint32_t manager, uint32_t index, uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}
    // The record while the tween is active, else null; `manager` receives its owner.
    TweenRecord* Resolve(TweenManager** manager = nullptr) const;

    uint32_t _manager = 0;
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

} // namespace Engine
