#include "core/config/ConfigRegistry.h"

// The header of each configuration class listed below.
#include "app/config/GameConfig.h"
#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingConfig.h"
#include "app/sound/SoundConfig.h"
#include "app/startup/ApplicationConfig.h"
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
        &ConfigClass::Of<Rampart::App::Startup::ApplicationConfig>(),
        &ConfigClass::Of<Rampart::App::Loading::LoadingConfig>(),
        &ConfigClass::Of<Rampart::App::Sound::SoundConfig>(),
        &ConfigClass::Of<Rampart::App::Config::GameConfig>(),
        &ConfigClass::Of<Rampart::App::Levels::LevelsConfig>(),
        &ConfigClass::Of<Rampart::Combat::Damage::DamageSystemConfig>(),
    };
    return classes;
}

} // namespace Rampart::Core::Config
