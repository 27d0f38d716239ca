#pragma once
// `SkydiverConfig`: a skydiver, whose every parachute has the same health.

#include "combat/actors/FiringActorConfig.h"

namespace Rampart::Combat::Actors {

class SkydiverConfig : public FiringActorConfig {
public:
    int ParachuteHP = 1;

    std::unique_ptr<ActorConfig> GetCopy() const override { return std::make_unique<SkydiverConfig>(*this); }

    static constexpr auto Fields() {
        return std::tuple_cat(FiringActorConfig::Fields(),
                              std::make_tuple(Engine::Field("ParachuteHP", &SkydiverConfig::ParachuteHP)));
    }
};

} // namespace Rampart::Combat::Actors
