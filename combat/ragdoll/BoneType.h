#pragma once
// `BoneType`: which bone of a humanoid a `BonePhysics` is, so that a body's parameters
// and a partial activation can name it. Values are what the content stores.

namespace Rampart::Combat::Ragdoll {

enum class BoneType {
    Pelvis = 0,
    LeftHips = 1,
    LeftKnee = 2,
    LeftFoot = 3,
    RightHips = 4,
    RightKnee = 5,
    RightFoot = 6,
    LeftArm = 7,
    LeftElbow = 8,
    RightArm = 9,
    RightElbow = 10,
    MiddleSpine = 11,
    Head = 12,
};

inline constexpr int LastBoneType = static_cast<int>(BoneType::Head);

} // namespace Rampart::Combat::Ragdoll
