#pragma once
// Internal to the tween library: what each kind of tween reads at its start and
// writes at each step. The manager calls these only while the record's target is
// alive (a tween without a target has none to check).

#include "engine/tweens/TweenRecord.h"

namespace Engine {

// Reads the start value from the target (or the getter) and resolves a relative end.
void CaptureTweenStart(TweenRecord& record);

// Writes the value at eased progress `eased` of a loop, `increments` loops on from
// the start (Incremental loops; 0 otherwise).
void ApplyTween(TweenRecord& record, float eased, int increments);

// The punch's offset from the start, as a fraction of the punch, at progress t:
// one swing out, then `vibrato` swings back and forth, each smaller, the backward
// ones scaled by `elasticity` (0: none); 0 at both ends.
float PunchOffset(float t, int vibrato, float elasticity);

} // namespace Engine
