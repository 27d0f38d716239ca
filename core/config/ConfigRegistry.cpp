#include "core/config/ConfigRegistry.h"

// The header of each configuration class listed below.
#include "app/ads/AdConfigs.h"
#include "app/config/GameConfig.h"
#include "app/console/ConsoleConfig.h"
#include "app/input/InputConfig.h"
#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingConfig.h"
#include "app/sound/SoundConfig.h"
#include "app/startup/ApplicationConfig.h"
#include "app/template/GameLoopDelaysConfig.h"
#include "app/visuals/VisualConfig.h"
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
        &ConfigClass::Of<Rampart::App::Input::InputConfig>(),
        &ConfigClass::Of<Rampart::App::Visuals::VisualConfig>(),
        &ConfigClass::Of<Rampart::App::Template::GameLoopDelaysConfig>(),
        &ConfigClass::Of<Rampart::App::Levels::LevelsConfig>(),
        &ConfigClass::Of<Rampart::App::Ads::AdConfigs>(),
        &ConfigClass::Of<Rampart::App::Console::ConsoleConfig>(),
        &ConfigClass::Of<Rampart::Combat::Damage::DamageSystemConfig>(),
    };
    return classes;
}

} // namespace Rampart::Core::Config
