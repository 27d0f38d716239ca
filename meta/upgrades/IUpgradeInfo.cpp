#include "meta/upgrades/IUpgradeInfo.h"

#include "meta/upgrades/UpgradeParameterInfo.h"

namespace Rampart::Meta::Upgrades {

void IUpgradeInfo::RegisterKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    using Kinds = Engine::PolymorphicRecords<IUpgradeInfo>;
    Kinds::Register<FloatUpgradeParameterInfo>("FloatUpgradeParameterInfo");
    Kinds::Register<IntUpgradeParameterInfo>("IntUpgradeParameterInfo");
    Kinds::Register<FloatUpgradeWithLevelParameterInfo>("FloatUpgradeWithLevelParameterInfo");
}

} // namespace Rampart::Meta::Upgrades
