#include "core/config/ConfigRegistry.h"

// The header of each configuration class listed below.
#include "combat/damage/DamageSystemConfig.h"
#include "core/effects/FakeShadowConfig.h"
#include "core/emoji/EmojyConfig.h"

#include <vector>

namespace Rampart::Core::Config {

std::span<const ConfigClass* const> ConfigRegistry::Classes() {
    // One line per class, `&ConfigClass::Of<Rampart::App::GameConfig>(),`, in module
    // order, then declaration order.
    static const std::vector<const ConfigClass*> classes{
        &ConfigClass::Of<Rampart::Core::Effects::FakeShadowConfig>(),
        &ConfigClass::Of<Rampart::Core::Emoji::EmojyConfig>(),
        &ConfigClass::Of<Rampart::Combat::Damage::DamageSystemConfig>(),
    };
    return classes;
}

} // namespace Rampart::Core::Config
