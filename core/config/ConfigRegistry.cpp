/*
 * Keeps the run-time list of configuration classes in one table and hands it out as two parallel
 * views, class descriptors and field tables. Both views are cut from the same rows, so one index
 * means the same class in each. The table and the views are function statics built on the first
 * call, and building them loads no asset: only descriptors and field tables are made.
 */
#include "core/config/ConfigRegistry.h"

#include "core/config/ConfigMemberTable.h"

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
#include "battle/tower/BattleFieldConfig.h"
#include "combat/actors/AIConfig.h"
#include "combat/actors/ActorsConfig.h"
#include "combat/damage/DamageSystemConfig.h"
#include "combat/weapons/WeaponsConfig.h"
#include "core/effects/FakeShadowConfig.h"
#include "core/emoji/EmojyConfig.h"

#include <vector>

namespace Rampart::Core::Config {

namespace {

// Both pointers come from the same T and refer to statics inside the two `Of<T>()` functions, so a
// row owns nothing and copies freely.
struct Entry {
    const ConfigClass* Class;
    const ConfigMemberTable* Members;

    template <class T>
    static Entry Of() {
        return {&ConfigClass::Of<T>(), &ConfigMemberTable::Of<T>()};
    }
};

// One line per class, `Entry::Of<Rampart::App::GameConfig>(),`, in module order, then
// declaration order.
const std::vector<Entry>& Entries() {
    // Row order is the order of both views and of `GetAllConfigs`. A class entered twice would
    // appear twice there, with the same asset both times.
    static const std::vector<Entry> entries{
        Entry::Of<Rampart::Core::Effects::FakeShadowConfig>(),
        Entry::Of<Rampart::Core::Emoji::EmojyConfig>(),
        Entry::Of<Rampart::App::Startup::ApplicationConfig>(),
        Entry::Of<Rampart::App::Loading::LoadingConfig>(),
        Entry::Of<Rampart::App::Sound::SoundConfig>(),
        Entry::Of<Rampart::App::Config::GameConfig>(),
        Entry::Of<Rampart::App::Input::InputConfig>(),
        Entry::Of<Rampart::App::Visuals::VisualConfig>(),
        Entry::Of<Rampart::App::Template::GameLoopDelaysConfig>(),
        Entry::Of<Rampart::App::Levels::LevelsConfig>(),
        Entry::Of<Rampart::App::Ads::AdConfigs>(),
        Entry::Of<Rampart::App::Console::ConsoleConfig>(),
        Entry::Of<Rampart::Combat::Damage::DamageSystemConfig>(),
        Entry::Of<Rampart::Combat::Weapons::WeaponsConfig>(),
        Entry::Of<Rampart::Combat::Actors::ActorsConfig>(),
        Entry::Of<Rampart::Combat::Actors::AIConfig>(),
        Entry::Of<Rampart::Battle::Tower::BattleFieldConfig>(),
    };
    return entries;
}

// Copies one field out of every row, in row order. T follows from the member pointer:
// `&Entry::Class` makes it ConfigClass, `&Entry::Members` makes it ConfigMemberTable.
template <class T>
std::vector<const T*> Column(const T* Entry::*column) {
    std::vector<const T*> values;
    for (const Entry& entry : Entries()) {
        values.push_back(entry.*column);
    }
    return values;
}

} // namespace

// The vector is static because the returned span only points into it; a local one would leave the
// caller with a dangling span.
std::span<const ConfigClass* const> ConfigRegistry::Classes() {
    static const std::vector<const ConfigClass*> classes = Column(&Entry::Class);
    return classes;
}

std::span<const ConfigMemberTable* const> ConfigRegistry::MemberTables() {
    static const std::vector<const ConfigMemberTable*> tables = Column(&Entry::Members);
    return tables;
}

} // namespace Rampart::Core::Config
