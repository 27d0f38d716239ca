/*
 * Turns calls such as Move, Path or Delay into records of the running engine's tween manager. A
 * start checks its arguments, gets a record through Begin, and fills in the end value and whatever
 * else its kind needs; the target's present value is not read here. A refused start logs the
 * reason and hands back an inactive handle. Kills and queries look the manager up without making
 * one, and answer 0 or false when there is none.
 */
#include "engine/tweens/Tweens.h"

#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/TweenManager.h"

#include <cmath>

namespace Engine {
namespace {

// Starts a record on the running engine; null (and an inactive `tween`) on a
// broken contract.
TweenRecord* Begin(Tween& tween, TweenKind kind, Object* target, float duration, const char* what) {
    // NaN compares false with everything, so the sign test alone would let it through. A duration
    // of 0 is accepted.
    if (!std::isfinite(duration) || duration < 0.0f) {
        ContractFailed("{0} tween refused: the duration {1} must be finite and not negative", what, duration);
        return nullptr;
    }
    TweenManager* manager = TweenManager::ForCurrentRuntime();
    if (!manager) {
        ContractFailed("{0} tween refused: no engine is running; construct an Engine::Runtime first", what);
        return nullptr;
    }
    // The handle goes out through the reference and the record comes back as a pointer, so callers
    // fill the record only when there is one and return the handle either way.
    tween = manager->Start(kind, target, duration);
    return manager->Live(tween);
}

Tween StartVector(TweenKind kind, Transform& target, Vector3 to, float duration, const char* what) {
    Tween tween;
    if (TweenRecord* record = Begin(tween, kind, &target, duration, what)) {
        // Setting the end after the start is in time, because the tween takes its first step in
        // the next frame.
        record->To = to;
    }
    return tween;
}

// The end value goes into To.x whichever axis is meant: MoveZ to 5 stores Axis 2 and To.x 5, and
// leaves To.z alone.
Tween StartAxis(TweenKind kind, Transform& target, int axis, float to, float duration, const char* what) {
    Tween tween;
    if (TweenRecord* record = Begin(tween, kind, &target, duration, what)) {
        record->Axis = axis;
        record->To.x = to;
    }
    return tween;
}

Tween StartRotation(TweenKind kind, Transform& target, Vector3 euler, float duration, RotateMode mode) {
    // A cast can put any number into the enum. Beyond360 is the upper bound, so a mode added after
    // it is refused until this test is moved. Testing before Begin means a refused call leaves no
    // record running.
    if (static_cast<uint8_t>(mode) > static_cast<uint8_t>(RotateMode::Beyond360)) {
        ContractFailed("Rotate tween refused: mode {0} names no way of turning", static_cast<int>(mode));
        return {};
    }
    Tween tween;
    if (TweenRecord* record = Begin(tween, kind, &target, duration, "Rotate")) {
        record->To = euler;
        record->Rotate = mode;
    }
    return tween;
}

Tween StartPath(TweenKind kind, Transform& target, std::span<const Vector3> points, float duration,
                PathType type, int resolution) {
    // Both tests come before Begin, so a refused path never starts a record that has no points or
    // an unknown type.
    if (points.empty()) {
        ContractFailed("Path tween refused: give at least one point to move through");
        return {};
    }
    if (static_cast<uint8_t>(type) > static_cast<uint8_t>(PathType::CatmullRom)) {
        ContractFailed("Path tween refused: path type {0} names no kind of path", static_cast<int>(type));
        return {};
    }
    Tween tween;
    if (TweenRecord* record = Begin(tween, kind, &target, duration, "Path")) {
        // The points are copied because the span only borrows the caller's memory, which may be
        // gone by the first step.
        record->PathPoints.assign(points.begin(), points.end());
        record->PathKind = type;
        record->PathResolution = resolution;
    }
    return tween;
}

// Null is an ordinary answer here rather than a broken contract: callers take it as nothing to
// kill, complete or count.
TweenManager* RunningManager() {
    // Queries and kills on an engine that never tweened need not make a manager.
    return TweenManager::ForCurrentRuntime(false);
}

} // namespace

Tween Tweens::Move(Transform& target, Vector3 to, float duration) {
    return StartVector(TweenKind::Position, target, to, duration, "Move");
}

Tween Tweens::LocalMove(Transform& target, Vector3 to, float duration) {
    return StartVector(TweenKind::LocalPosition, target, to, duration, "LocalMove");
}

// The axis argument counts x, y and z as 0, 1 and 2, here and in the five axis moves that follow.
Tween Tweens::MoveX(Transform& target, float to, float duration) {
    return StartAxis(TweenKind::PositionAxis, target, 0, to, duration, "MoveX");
}

Tween Tweens::MoveY(Transform& target, float to, float duration) {
    return StartAxis(TweenKind::PositionAxis, target, 1, to, duration, "MoveY");
}

Tween Tweens::MoveZ(Transform& target, float to, float duration) {
    return StartAxis(TweenKind::PositionAxis, target, 2, to, duration, "MoveZ");
}

Tween Tweens::LocalMoveX(Transform& target, float to, float duration) {
    return StartAxis(TweenKind::LocalPositionAxis, target, 0, to, duration, "LocalMoveX");
}

Tween Tweens::LocalMoveY(Transform& target, float to, float duration) {
    return StartAxis(TweenKind::LocalPositionAxis, target, 1, to, duration, "LocalMoveY");
}

Tween Tweens::LocalMoveZ(Transform& target, float to, float duration) {
    return StartAxis(TweenKind::LocalPositionAxis, target, 2, to, duration, "LocalMoveZ");
}

Tween Tweens::Scale(Transform& target, Vector3 to, float duration) {
    return StartVector(TweenKind::Scale, target, to, duration, "Scale");
}

// One number becomes the end for all three axes, so 2 means (2, 2, 2), and a target with uneven
// scale ends even.
Tween Tweens::Scale(Transform& target, float to, float duration) {
    return StartVector(TweenKind::Scale, target, Vector3(to, to, to), duration, "Scale");
}

Tween Tweens::Rotate(Transform& target, Vector3 eulerDegrees, float duration, RotateMode mode) {
    return StartRotation(TweenKind::Rotation, target, eulerDegrees, duration, mode);
}

Tween Tweens::LocalRotate(Transform& target, Vector3 eulerDegrees, float duration, RotateMode mode) {
    return StartRotation(TweenKind::LocalRotation, target, eulerDegrees, duration, mode);
}

Tween Tweens::PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Zero is allowed and leaves just the one swing out and back.
    if (vibrato < 0) {
        ContractFailed("PunchScale tween refused: vibrato {0} must not be negative", vibrato);
        return {};
    }
    Tween tween;
    if (TweenRecord* record = Begin(tween, TweenKind::PunchScale, &target, duration, "PunchScale")) {
        // For this kind To holds the size of the swing, not a scale to end on.
        record->To = punch;
        record->Vibrato = vibrato;
        // Out of range is corrected rather than refused: 1.7 becomes 1 and -0.5 becomes 0. NaN and
        // both infinities become 1, the declared default, so negative infinity does not end up at
        // 0.
        record->Elasticity = std::isfinite(elasticity) ? Mathf::Clamp01(elasticity) : 1.0f;
    }
    return tween;
}

Tween Tweens::Path(Transform& target, std::span<const Vector3> points, float duration, PathType type,
                   int resolution) {
    return StartPath(TweenKind::Path, target, points, duration, type, resolution);
}

Tween Tweens::LocalPath(Transform& target, std::span<const Vector3> points, float duration, PathType type,
                        int resolution) {
    return StartPath(TweenKind::LocalPath, target, points, duration, type, resolution);
}

Tween Tweens::Float(InlineFunction<float()> getter, InlineFunction<void(float)> setter, float to,
                    float duration) {
    Tween tween;
    // Starts without a target, so nothing ties the callbacks to an object's life until SetTarget
    // names one, as FloatOn does straight away.
    if (TweenRecord* record = Begin(tween, TweenKind::Float, nullptr, duration, "Float")) {
        record->Getter = std::move(getter);
        record->Setter = std::move(setter);
        record->To.x = to;
    }
    return tween;
}

// Shares the Float kind, but the start comes from the caller, so no getter is set and FixedFrom
// marks From.x as already known.
Tween Tweens::Value(float from, float to, float duration, InlineFunction<void(float)> onValue) {
    Tween tween;
    if (TweenRecord* record = Begin(tween, TweenKind::Float, nullptr, duration, "Value")) {
        record->FixedFrom = true;
        record->From.x = from;
        record->To.x = to;
        record->Setter = std::move(onValue);
    }
    return tween;
}

// A tween with no target and no value to write: the seconds are its duration and the callback is
// its completion. Zero seconds is accepted, a negative time is refused by Begin.
Tween Tweens::Delay(float seconds, TweenCallback callback) {
    Tween tween;
    if (TweenRecord* record = Begin(tween, TweenKind::Interval, nullptr, seconds, "Delay")) {
        record->OnComplete = std::move(callback);
    }
    return tween;
}

// Does not go through Begin, since a sequence has no kind, target or duration to give at its
// start.
Sequence Tweens::MakeSequence() {
    TweenManager* manager = TweenManager::ForCurrentRuntime();
    if (!manager) {
        ContractFailed("Sequence refused: no engine is running; construct an Engine::Runtime first");
        return {};
    }
    return manager->StartSequence();
}

int Tweens::Kill(const Object& target, bool complete) {
    TweenManager* manager = RunningManager();
    return manager ? manager->KillTarget(target, complete) : 0;
}

int Tweens::Complete(const Object& target) {
    TweenManager* manager = RunningManager();
    return manager ? manager->CompleteTarget(target) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenManager* manager = RunningManager();
    return manager ? manager->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object& target) {
    TweenManager* manager = RunningManager();
    // The null test must come first, as it keeps the call off a missing manager and makes the
    // answer false.
    return manager && manager->IsTweening(target);
}

int Tweens::ActiveCount() {
    TweenManager* manager = RunningManager();
    return manager ? manager->ActiveCount() : 0;
}

int Tweens::PooledRecordCount() {
    TweenManager* manager = RunningManager();
    return manager ? manager->RecordCount() : 0;
}

} // namespace Engine
