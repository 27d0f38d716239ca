#pragma once
// Internal to the tween library: one pooled tween record, as the manager keeps it.
// Records are made when the pool runs dry and reused for ever after; a record's
// vectors keep their capacity between uses, so restarting tweens allocates nothing.
//
// A record is in use from its start until the manager frees it after its kill, at
// the end of the next pass (so a callback's own storage never goes away under it).
// Killing moves the generation on at once, so handles read inactive from then on.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/InlineFunction.h"
#include "engine/tweens/PathCurve.h"
#include "engine/tweens/Tween.h"

#include <cstdint>
#include <vector>

namespace Engine {

enum class TweenKind : uint8_t {
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    Scale,
    Rotation,
    LocalRotation,
    PunchScale,
    Path,
    LocalPath,
    Float,
    Interval,
    Sequence,
};

constexpr uint32_t NoTweenRecord = UINT32_MAX;

struct SequenceItem {
    enum class Kind : uint8_t { Tween, Callback, Interval };
    Kind What = Kind::Interval;
    // Seconds on the sequence's timeline.
    double Start = 0.0;
    double Span = 0.0;
    uint32_t Record = NoTweenRecord;
    // A callback runs once per forward pass of its loop.
    bool Fired = false;
    TweenCallback Callback;
};

struct TweenRecord {
    // Identity and pool state.
    uint32_t Generation = 1;
    bool InUse = false;
    bool Killed = false;
    uint32_t Parent = NoTweenRecord;
    TweenKind Kind = TweenKind::Interval;
    Ref<Object> Target;
    bool HasTarget = false;

    // Timing. `Position` is seconds into the timeline: delay, then Loops × Duration.
    float Duration = 0.0f;
    float Delay = 0.0f;
    int Loops = 1;
    LoopType LoopMode = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    EaseShape Shape;
    TweenUpdate UpdateMode = TweenUpdate::Normal;
    bool IgnoreTimeScale = false;
    bool Relative = false;
    bool AutoKill = true;
    bool Playing = true;
    bool Started = false;
    bool CompleteFired = false;
    double Position = 0.0;
    int CompletedLoops = 0;
    // The walk counter (of the record's pass) when it was made: not stepped in that walk.
    uint64_t SpawnWalk = 0;

    // Values. Vector tweens use From/To (To as given until the start resolves it);
    // axis moves and floats use x only.
    Vector3 From;
    Vector3 To;
    Quaternion FromRotation;
    Quaternion ToRotation;
    int Axis = 0;
    RotateMode Rotate = RotateMode::Shortest;
    int Vibrato = 0;
    float Elasticity = 1.0f;
    // A value tween: From is given, not read from a getter.
    bool FixedFrom = false;
    PathType PathKind = PathType::CatmullRom;
    int PathResolution = 10;
    std::vector<Vector3> PathPoints;
    PathCurve Path;
    InlineFunction<float()> Getter;
    InlineFunction<void(float)> Setter;

    TweenCallback OnUpdate;
    TweenCallback OnStepComplete;
    TweenCallback OnComplete;
    TweenCallback OnKill;

    // Sequences.
    std::vector<SequenceItem> Items;
    double LastItemStart = 0.0;
    // Where the items were last put, and in which loop, to tell a wrap from a step.
    double SequenceTime = 0.0;
    int SequenceLoop = 0;

    bool IsEndless() const { return Loops < 0; }
    // Delay plus all loops; only for a tween that is not endless.
    double TotalSpan() const { return static_cast<double>(Delay) + static_cast<double>(Duration) * Loops; }
};

} // namespace Engine
