#pragma once
// `HelicopterConfig`: an attack helicopter: how fast it turns and how long it hovers at
// each point of its patrol.

#include "combat/actors/FiringActorConfig.h"

namespace Rampart::Combat::Actors {

class HelicopterConfig : public FiringActorConfig {
public:
    // Degrees per second.
    float AngularSpeed = 90.0f;
    // Seconds of pause at each patrol point.
    float DelayForPatrolling = 0.0f;

    std::unique_ptr<ActorConfig> GetCopy() const override { return std::make_unique<HelicopterConfig>(*this); }

    static constexpr auto Fields() {
        return std::tuple_cat(FiringActorConfig::Fields(),
                              std::make_tuple(Engine::Field("AngularSpeed", &HelicopterConfig::AngularSpeed),
                                              Engine::Field("DelayForPatrolling", &HelicopterConfig::DelayForPatrolling)));
    }
};

} // namespace Rampart::Combat::Actors
