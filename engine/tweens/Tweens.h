#pragma once
// The tween library: values that move over time by themselves once started, for
// the small motions of the game (move, scale, turn, punch, fly along a path, fade a
// number), strung together in sequences, delayed, looped and eased, and stepped in
// the runtime's tween phase (after LateUpdate) or in its fixed steps.
//
// `Tweens` starts them and finds them by target; `Tween` is the handle to one;
// `Sequence` lays several on one timeline; `Ease` names the curves. Every start
// returns a handle at once; the tween reads its start value and takes its first
// step in the next frame (see TweenManager.h for the walk's rules). A tween whose
// target has been destroyed stops quietly, without callbacks. Records and their
// callbacks are pooled: once the pool has grown to what a fight needs, starting a
// tween with small callbacks (InlineFunction.h) allocates nothing.
//
// A broken contract (a negative or non-finite duration, no running engine, an empty
// path) is logged and refused: the call returns an inactive handle, on which every
// further call does nothing.
//
// Uses the engine's objects (Transform, Ref), math, time, loop hooks and log;
// UiTweens.h adds the fades and fills of the UI toolkit and render models.
// Main thread only.

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/InlineFunction.h"
#include "engine/tweens/PathCurve.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"

#include <concepts>
#include <span>
#include <type_traits>

namespace Engine {

class Object;
class Transform;

class Tweens {
public:
    // Positions in world space (Move) or in the parent's space (LocalMove), metres.
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    // One coordinate only; the other two stay free for anything else that moves them.
    static Tween MoveX(Transform& target, float to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween MoveZ(Transform& target, float to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);

    // The local scale.
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);

    // To Euler angles in degrees (relative: by them, about the object's own axes in
    // Shortest mode, added to its angles in Beyond360 mode).
    static Tween Rotate(Transform& target, Vector3 eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& target, Vector3 eulerDegrees, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // The local scale swings out by `punch` and back to where it was: one swing out,
    // then `vibrato` (>= 0) smaller swings back and forth, the backward ones scaled by
    // `elasticity` (clamped to [0, 1]). It ends on the scale it started from.
    static Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 6,
                            float elasticity = 1.0f);

    // From where the target is through `points` (at least one), at an even pace.
    // `resolution`: samples per segment for measuring a curved path.
    static Tween Path(Transform& target, std::span<const Vector3> points, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);
    static Tween LocalPath(Transform& target, std::span<const Vector3> points, float duration,
                           PathType type = PathType::CatmullRom, int resolution = 10);

    // A float read through `getter` at the start and written through `setter` at each
    // step. Give it a target (`SetTarget`) when the two reach into an object.
    static Tween Float(InlineFunction<float()> getter, InlineFunction<void(float)> setter, float to,
                       float duration);

    // A float of an object: getter(T&) -> float and setter(T&, float). The tween holds
    // the object as a Ref, stops quietly when it dies and is found by
    // `Kill(target)`. This is the shape of a fade, fill or alpha tween of a component.
    template <class T, class Getter, class Setter>
    requires std::derived_from<T, Object> && std::is_invocable_r_v<float, Getter&, T&> &&
        std::is_invocable_v<Setter&, T&, float>
    static Tween FloatOn(T& target, Getter getter, Setter setter, float to, float duration) {
        Ref<T> ref(target);
        return Float(
                   [ref, getter]() mutable -> float {
                       T* live = ref.Get();
                       return live ? static_cast<float>(getter(*live)) : 0.0f;
                   },
                   [ref, setter](float value) mutable {
                       if (T* live = ref.Get()) {
                           setter(*live, value);
                       }
                   },
                   to, duration)
            .SetTarget(target);
    }

    // From `from` to `to`, each step's value given to `onValue`.
    static Tween Value(float from, float to, float duration, InlineFunction<void(float)> onValue);

    // Calls `callback` once `seconds` have passed (scaled time unless told otherwise).
    static Tween Delay(float seconds, TweenCallback callback);

    // An empty sequence to build with Append, Join and Insert.
    static Sequence MakeSequence();

    // Kills every tween (and every sequence holding one) of `target`; with
    // `complete`, completes each first. Returns how many were found.
    static int Kill(const Object& target, bool complete = false);
    // Completes every tween of `target` (killed after, unless auto-kill is off).
    static int Complete(const Object& target);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);

    // Active top-level tweens and sequences of the running engine.
    static int ActiveCount();
    // Records the running engine's pool has made, for benchmarks: it stops growing
    // once the game's peak of simultaneous tweens is reached.
    static int PooledRecordCount();
};

} // namespace Engine
