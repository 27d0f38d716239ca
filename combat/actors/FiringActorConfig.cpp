#include "combat/actors/FiringActorConfig.h"

namespace Rampart::Combat::Actors {

std::unique_ptr<ActorConfig> FiringActorConfig::GetCopy() const {
    // The ammunition is held by value, so the copy owns its own.
    return std::make_unique<FiringActorConfig>(*this);
}

std::vector<Meta::Upgrades::FloatUpgradeableParameter*> FiringActorConfig::GetFloatParameters() {
    std::vector<Meta::Upgrades::FloatUpgradeableParameter*> parameters = AmmoConfig.GetFloatParameters();
    parameters.insert(parameters.end(), {&DelayBetweenShoots, &ViewRadius, &MovementSpeed});
    return parameters;
}

} // namespace Rampart::Combat::Actors
