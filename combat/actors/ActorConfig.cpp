/*
 * Gives a plain actor its copying and its list of parameters that buffs can reach.
 */
#include "combat/actors/ActorConfig.h"

namespace Rampart::Combat::Actors {

std::unique_ptr<ActorConfig> ActorConfig::GetCopy() const {
    // Copies only ActorConfig's own fields, so a derived kind must override this.
    return std::make_unique<ActorConfig>(*this);
}

std::vector<Meta::Upgrades::FloatUpgradeableParameter*> ActorConfig::GetFloatParameters() {
    return {};
}

std::vector<Meta::Upgrades::IntUpgradeableParameter*> ActorConfig::GetIntParameters() {
    return {&HP};
}

} // namespace Rampart::Combat::Actors
