/*
 * Turns a tween record's eased progress into a value on its target, after reading from that target
 * where the motion begins. The manager's Goto calls CaptureTweenStart once the delay is over,
 * which settles From and To or builds the path. From then on Place and RewindRecord call
 * ApplyTween, which blends between those ends and writes the result. All state sits in the record,
 * so the capture has to come before the first write.
 */
#include "engine/tweens/TweenValues.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/objects/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Engine {
namespace {

// Returns a reference, so callers can write the component as well as read it. Axis 0 is x, 1 is y
// and any other number falls to z.
float& AxisOf(Vector3& vector, int axis) {
    return axis == 0 ? vector.x : (axis == 1 ? vector.y : vector.z);
}

// The moved transform; null for the kinds whose target is any object (or none).
Transform* TargetTransform(const TweenRecord& record) {
    switch (record.Kind) {
    case TweenKind::Float:
    case TweenKind::Interval:
    case TweenKind::Sequence:
        return nullptr;
    default:
        // The cast checks nothing: a kind that reaches this default must have been started with a
        // Transform as its target. A new kind without one needs a case above. A dead target stays
        // null, which the callers test for.
        return static_cast<Transform*>(record.Target.Get());
    }
}

// With no getter, or one that throws, the tween is not ended: it starts from 0.
float ReadGetter(TweenRecord& record) {
    if (!record.Getter) {
        return 0.0f;
    }
    try {
        return record.Getter();
    } catch (...) {
        Log::Exception("tween getter", std::current_exception());
        return 0.0f;
    }
}

// A throw costs only this write; the tween runs on and calls the setter again at its next step.
void WriteSetter(TweenRecord& record, float value) {
    if (!record.Setter) {
        return;
    }
    try {
        record.Setter(value);
    } catch (...) {
        Log::Exception("tween setter", std::current_exception());
    }
}

void CaptureRotation(TweenRecord& record, Quaternion current) {
    if (record.Rotate == RotateMode::Shortest) {
        record.FromRotation = current;
        record.ToRotation =
            record.Relative ? current * Quaternion::Euler(record.To) : Quaternion::Euler(record.To);
        return;
    }
    // Kept as angles because a quaternion cannot tell 720 degrees from 0: a relative y of 720 from
    // 90 ends at 810 and turns twice.
    record.From = current.EulerAngles();
    if (record.Relative) {
        record.To = record.From + record.To;
    }
}

Quaternion RotationAt(const TweenRecord& record, float eased, int increments) {
    if (record.Rotate == RotateMode::Shortest) {
        return Quaternion::SlerpUnclamped(record.FromRotation, record.ToRotation, eased);
    }
    return Quaternion::Euler(record.From +
                             (record.To - record.From) * (eased + static_cast<float>(increments)));
}

// Not clamped, so an ease that overshoots 1 carries past To. Increments add whole From-to-To
// distances: from 0 to 10, increments 2 and eased 0.5 give 10 * 2.5 = 25.
Vector3 VectorAt(const TweenRecord& record, float eased, int increments) {
    return record.From + (record.To - record.From) * (eased + static_cast<float>(increments));
}

float ScalarAt(const TweenRecord& record, float eased, int increments) {
    return record.From.x + (record.To.x - record.From.x) * (eased + static_cast<float>(increments));
}

} // namespace

// Runs once per use of a record, since rewinding leaves Started set. A replay thus keeps the same
// ends, and a relative To is not added to From a second time.
void CaptureTweenStart(TweenRecord& record) {
    Transform* transform = TargetTransform(record);
    switch (record.Kind) {
    case TweenKind::Position:
    case TweenKind::LocalPosition:
    case TweenKind::Scale:
    case TweenKind::PunchScale:
        if (!transform) {
            return;
        }
        record.From = record.Kind == TweenKind::Position        ? transform->Position()
                      : record.Kind == TweenKind::LocalPosition ? transform->LocalPosition()
                                                                : transform->LocalScale();
        // A punch keeps To as the size of the swing, which ApplyTween adds to From.
        if (record.Relative && record.Kind != TweenKind::PunchScale) {
            record.To = record.From + record.To;
        }
        return;
    case TweenKind::PositionAxis:
    case TweenKind::LocalPositionAxis: {
        if (!transform) {
            return;
        }
        Vector3 position =
            record.Kind == TweenKind::PositionAxis ? transform->Position() : transform->LocalPosition();
        record.From.x = AxisOf(position, record.Axis);
        if (record.Relative) {
            record.To.x += record.From.x;
        }
        return;
    }
    case TweenKind::Rotation:
    case TweenKind::LocalRotation:
        if (transform) {
            CaptureRotation(record, record.Kind == TweenKind::Rotation ? transform->Rotation()
                                                                       : transform->LocalRotation());
        }
        return;
    case TweenKind::Path:
    case TweenKind::LocalPath:
        if (transform) {
            Vector3 start =
                record.Kind == TweenKind::Path ? transform->Position() : transform->LocalPosition();
            // The curve is built only now because its first point is where the transform stands
            // when the tween begins.
            record.Path.Assign(start, record.PathPoints, record.PathKind, record.PathResolution);
        }
        return;
    case TweenKind::Float:
        if (!record.FixedFrom) {
            // The getter is user code and may kill this tween, so Goto tests Killed after the
            // capture.
            record.From.x = ReadGetter(record);
        }
        if (record.Relative) {
            record.To.x += record.From.x;
        }
        return;
    case TweenKind::Interval:
    case TweenKind::Sequence:
        return;
    }
}

// The value is worked out afresh from the captured ends, not added to the last one, so steps may
// go backwards or skip ahead. Progress 0 with no increments restores the start, as RewindRecord
// needs.
void ApplyTween(TweenRecord& record, float eased, int increments) {
    Transform* transform = TargetTransform(record);
    switch (record.Kind) {
    case TweenKind::Position:
        if (transform) {
            transform->SetPosition(VectorAt(record, eased, increments));
        }
        return;
    case TweenKind::LocalPosition:
        if (transform) {
            transform->SetLocalPosition(VectorAt(record, eased, increments));
        }
        return;
    case TweenKind::PositionAxis:
    case TweenKind::LocalPositionAxis: {
        if (!transform) {
            return;
        }
        // Only the one axis is written, so other motion on the others is kept.
        const bool world = record.Kind == TweenKind::PositionAxis;
        Vector3 position = world ? transform->Position() : transform->LocalPosition();
        AxisOf(position, record.Axis) = ScalarAt(record, eased, increments);
        if (world) {
            transform->SetPosition(position);
        } else {
            transform->SetLocalPosition(position);
        }
        return;
    }
    case TweenKind::Scale:
        if (transform) {
            transform->SetLocalScale(VectorAt(record, eased, increments));
        }
        return;
    case TweenKind::Rotation:
        if (transform) {
            transform->SetRotation(RotationAt(record, eased, increments));
        }
        return;
    case TweenKind::LocalRotation:
        if (transform) {
            transform->SetLocalRotation(RotationAt(record, eased, increments));
        }
        return;
    case TweenKind::PunchScale:
        if (transform) {
            // The offset is 0 at both ends, so the scale comes back to From.
            transform->SetLocalScale(record.From +
                                     record.To * PunchOffset(eased, record.Vibrato, record.Elasticity));
        }
        return;
    case TweenKind::Path:
        if (transform) {
            transform->SetPosition(record.Path.At(eased));
        }
        return;
    case TweenKind::LocalPath:
        if (transform) {
            transform->SetLocalPosition(record.Path.At(eased));
        }
        return;
    case TweenKind::Float:
        WriteSetter(record, ScalarAt(record, eased, increments));
        return;
    case TweenKind::Interval:
    case TweenKind::Sequence:
        return;
    }
}

// Splits t into vibrato + 1 half-sine swings of alternating sign and shrinking height. With
// vibrato 3, elasticity 1 and t 0.375, position is 1.5: halfway through swing 1, whose height is
// -(1 - 1/4), so the result is -0.75.
float PunchOffset(float t, int vibrato, float elasticity) {
    // Written as a negation so that NaN also gives 0 and never reaches the cast to int.
    if (!(t > 0.0f) || t >= 1.0f) {
        return 0.0f;
    }
    const int swings = 1 + (vibrato > 0 ? vibrato : 0);
    const float position = t * static_cast<float>(swings);
    const int swing = std::min(static_cast<int>(position), swings - 1);
    const float within = position - static_cast<float>(swing);
    float amplitude = 1.0f;
    // Elasticity scales only the swings after the first; at 0 the first is the only one left.
    if (swing > 0) {
        amplitude =
            (1.0f - static_cast<float>(swing) / static_cast<float>(swings)) * Mathf::Clamp01(elasticity);
        if (swing % 2 == 1) {
            amplitude = -amplitude;
        }
    }
    return amplitude * std::sin(Mathf::Pi * within);
}

} // namespace Engine
