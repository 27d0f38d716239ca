/*
 * Ties the tag to its step class, so a polymorphic read can create that kind.
 */
#include "meta/upgrades/UpgradeParameterInfo.h"

#include "engine/json/Json.h"

namespace Rampart::Meta::Upgrades {

void RegisterUpgradeInfoKinds() {
    Engine::PolymorphicRecords<IUpgradeInfo>::Register<FloatUpgradeParameterInfo>(
        "FloatUpgradeParameterInfo");
}

} // namespace Rampart::Meta::Upgrades
