/*
 * Supplies bone parameters by type: the constructor fills in default entries, Load reads an asset
 * from JSON, and Find searches the entries in order.
 */
#include "combat/ragdoll/RagdollBodyParameters.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <optional>

namespace Rampart::Combat::Ragdoll {

RagdollBodyParameters::RagdollBodyParameters() {
    // LeftFoot and RightFoot are left out, so Find returns null for them on a new asset, and
    // BonePhysics::SetParameters ignores null.
    for (BoneType type : {BoneType::Pelvis, BoneType::LeftHips, BoneType::LeftKnee, BoneType::RightHips,
                          BoneType::RightKnee, BoneType::LeftArm, BoneType::LeftElbow, BoneType::RightArm,
                          BoneType::RightElbow, BoneType::MiddleSpine, BoneType::Head}) {
        RagdollBoneParameters bone;
        bone.type = type;
        data.push_back(bone);
    }
}

const RagdollBoneParameters* RagdollBodyParameters::Find(BoneType type) const {
    for (const RagdollBoneParameters& bone : data) {
        if (bone.type == type) {
            // Points into data, so the result is valid only while this object lives and the vector
            // is not changed.
            return &bone;
        }
    }
    return nullptr;
}

std::shared_ptr<const RagdollBodyParameters> RagdollBodyParameters::Load(std::string_view path) {
    std::optional<RagdollBodyParameters> asset = Engine::Resources::LoadJson<RagdollBodyParameters>(path);
    if (!asset) {
        Engine::Log::Error("No ragdoll body parameters at '{0}.json'; the bones keep their own make", path);
        return nullptr;
    }
    // Shared as const, so bones that use the same asset cannot alter it for each other.
    return std::make_shared<const RagdollBodyParameters>(std::move(*asset));
}

} // namespace Rampart::Combat::Ragdoll
