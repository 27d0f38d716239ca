#pragma once
// `SoftJointLimit`: one angular limit of a CharacterJoint as content sets it: the angle,
// and how the bone meets it. `SwingLimitProblem` and `TwistLimitsProblem` say what the
// joint would refuse, so that a loader of such content can name the bad field instead
// of handing the joint something it turns down.
//
// Bullet's cone-twist solver stops a bone at the angle without a rebound and looks for
// the limit itself, so Bounciness and ContactDistance are kept with the limit as set and
// do not change the motion.

#include <string_view>

namespace Engine {

struct SoftJointLimit {
    // Degrees: a twist limit within -180..180, a swing limit within 0..180.
    float Limit = 0.0f;
    // 0 (the bone stops at the limit) to 1 (it would rebound at its speed).
    float Bounciness = 0.0f;
    // Degrees short of the limit where it starts to count; 0 or more.
    float ContactDistance = 0.0f;
};

// Why the limit cannot be a swing limit; empty when it can.
std::string_view SwingLimitProblem(const SoftJointLimit& limit);
// Why the pair cannot be the low and high twist limits; empty when it can.
std::string_view TwistLimitsProblem(const SoftJointLimit& low, const SoftJointLimit& high);

} // namespace Engine
