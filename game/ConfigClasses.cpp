// The composition root's list of every configuration class of the game. It names
// classes of every folder, so it lives here rather than in core/, which includes no
// later folder; core/config reads it through ConfigClassList.h.

#include "core/config/ConfigClassList.h"

// The header of each configuration class listed below.
#include "app/ads/AdConfigs.h"
#include "app/config/GameConfig.h"
#include "app/console/ConsoleConfig.h"
#include "app/input/InputConfig.h"
#include "app/levels/LevelsConfig.h"
#include "app/loading/LoadingConfig.h"
#include "app/saving/SaveConfig.h"
#include "app/sound/SoundConfig.h"
#include "app/startup/ApplicationConfig.h"
#include "app/template/GameLoopDelaysConfig.h"
#include "app/visuals/VisualConfig.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "combat/actors/AIConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/damage/DamageSystemConfig.h"
#include "combat/weapons/WeaponsConfig.h"
#include "core/effects/FakeShadowConfig.h"
#include "core/emoji/EmojyConfig.h"
#include "meta/currency/CurrencyConfig.h"
#include "ui/popups/PopupsConfig.h"

#include <vector>

namespace Rampart::Core::Config {

// One line per class, `ConfigClassEntry::Of<Rampart::App::GameConfig>(),`, in module order, then
// declaration order.
std::span<const ConfigClassEntry> ConfigClassList() {
    static const std::vector<ConfigClassEntry> entries{
        ConfigClassEntry::Of<Rampart::Core::Effects::FakeShadowConfig>(),
        ConfigClassEntry::Of<Rampart::Core::Emoji::EmojyConfig>(),
        ConfigClassEntry::Of<Rampart::App::Startup::ApplicationConfig>(),
        ConfigClassEntry::Of<Rampart::App::Loading::LoadingConfig>(),
        ConfigClassEntry::Of<Rampart::App::Sound::SoundConfig>(),
        ConfigClassEntry::Of<Rampart::App::Config::GameConfig>(),
        ConfigClassEntry::Of<Rampart::App::Input::InputConfig>(),
        ConfigClassEntry::Of<Rampart::App::Visuals::VisualConfig>(),
        ConfigClassEntry::Of<Rampart::App::Template::GameLoopDelaysConfig>(),
        ConfigClassEntry::Of<Rampart::App::Levels::LevelsConfig>(),
        ConfigClassEntry::Of<Rampart::App::Saving::SaveConfig>(),
        ConfigClassEntry::Of<Rampart::App::Ads::AdConfigs>(),
        ConfigClassEntry::Of<Rampart::App::Console::ConsoleConfig>(),
        ConfigClassEntry::Of<Rampart::Combat::Damage::DamageSystemConfig>(),
        ConfigClassEntry::Of<Rampart::Combat::Weapons::WeaponsConfig>(),
        ConfigClassEntry::Of<Rampart::Combat::Actors::ActorsConfig>(),
        ConfigClassEntry::Of<Rampart::Combat::Actors::AIConfig>(),
        ConfigClassEntry::Of<Rampart::Battle::Tower::BattleFieldConfig>(),
        ConfigClassEntry::Of<Rampart::Battle::Tower::ConstructorConfig>(),
        ConfigClassEntry::Of<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig>(),
        ConfigClassEntry::Of<Rampart::UI::Popups::PopupsConfig>(),
    };
    return entries;
}

} // namespace Rampart::Core::Config
