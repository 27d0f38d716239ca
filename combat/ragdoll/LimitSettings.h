#pragma once
// `LimitSettings`: one angular limit of a bone's joint as the ragdoll parameters store it
// (degrees, a bounciness of 0..1, a contact distance in degrees).

#include "engine/json/Field.h"
#include "engine/physics/SoftJointLimit.h"

#include <tuple>

namespace Rampart::Combat::Ragdoll {

struct LimitSettings {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;

    Engine::SoftJointLimit Get() const { return Engine::SoftJointLimit{limit, bounciness, contactDistance}; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("limit", &LimitSettings::limit),
                               Engine::Field("bounciness", &LimitSettings::bounciness),
                               Engine::Field("contactDistance", &LimitSettings::contactDistance));
    }
};

} // namespace Rampart::Combat::Ragdoll
