#pragma once
// `RagdollBoneParameters`: the physical make of one kind of bone: its body's mass, drag,
// angular drag and gravity, its collider's surface and its joint's four limits.
//
// Read from content, an entry is checked against what the engine's bodies and joints
// accept (a known bone type, a mass above 0, no negative drag, limits in range), and a
// bad one is refused naming its field, so that applying parameters never meets a value
// the physics would turn down.

#include "combat/ragdoll/BoneType.h"
#include "combat/ragdoll/LimitSettings.h"
#include "engine/json/Json.h"

#include <string>
#include <tuple>

namespace Rampart::Combat::Ragdoll {

struct RagdollBoneParameters {
    BoneType type = BoneType::Pelvis;
    // Kilograms.
    float mass = 3.125f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // The resource path of a code-registered physics material; empty for the default surface.
    std::string physicsMaterial;
    LimitSettings lowTwist;
    LimitSettings highTwist;
    LimitSettings swing1;
    LimitSettings swing2;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("type", &RagdollBoneParameters::type),
                               Engine::Field("mass", &RagdollBoneParameters::mass),
                               Engine::Field("drag", &RagdollBoneParameters::drag),
                               Engine::Field("angularDrag", &RagdollBoneParameters::angularDrag),
                               Engine::Field("useGravity", &RagdollBoneParameters::useGravity),
                               Engine::Field("physicsMaterial", &RagdollBoneParameters::physicsMaterial),
                               Engine::Field("lowTwist", &RagdollBoneParameters::lowTwist),
                               Engine::Field("highTwist", &RagdollBoneParameters::highTwist),
                               Engine::Field("swing1", &RagdollBoneParameters::swing1),
                               Engine::Field("swing2", &RagdollBoneParameters::swing2));
    }
};

} // namespace Rampart::Combat::Ragdoll

namespace Engine {

// Reads as a plain record, then checks the entry (see above).
template <>
struct JsonCodec<Rampart::Combat::Ragdoll::RagdollBoneParameters> {
    using Parameters = Rampart::Combat::Ragdoll::RagdollBoneParameters;

    static void Read(const nlohmann::ordered_json& value, Parameters& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Parameters& value, JsonPath& path);
};

} // namespace Engine
