#include "app/console/ConfigMemberTable.h"

// Every configuration class the console can open, the same classes as
// core/config/ConfigRegistry.cpp (a test holds the two together).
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

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace Rampart::App::Console {
namespace Detail {

std::string StripQualifiers(std::string_view compilerName) {
    std::string result;
    // Start in `result` of the identifier being copied, so that a "::" after it can take
    // the whole qualifier back out.
    std::size_t identifierStart = 0;
    for (std::size_t index = 0; index < compilerName.size(); ++index) {
        char c = compilerName[index];
        if (c == ':' && index + 1 < compilerName.size() && compilerName[index + 1] == ':') {
            result.erase(identifierStart);
            ++index;
            continue;
        }
        bool isIdentifier = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
        if (!isIdentifier) {
            identifierStart = result.size() + 1;
        }
        result += c == '<' ? '(' : c == '>' ? ')' : c;
    }
    return result;
}

} // namespace Detail

const ConfigMemberTable* ConfigMemberTable::For(const Core::Config::ObjectConfig<>& config) {
    static const ConfigMemberTable* const tables[] = {
        &Of<Core::Effects::FakeShadowConfig>(),
        &Of<Core::Emoji::EmojyConfig>(),
        &Of<Startup::ApplicationConfig>(),
        &Of<Loading::LoadingConfig>(),
        &Of<Sound::SoundConfig>(),
        &Of<Config::GameConfig>(),
        &Of<Levels::LevelsConfig>(),
        &Of<Input::InputConfig>(),
        &Of<Template::GameLoopDelaysConfig>(),
        &Of<Visuals::VisualConfig>(),
        &Of<Ads::AdConfigs>(),
        &Of<ConsoleConfig>(),
        &Of<Combat::Damage::DamageSystemConfig>(),
    };
    // The asset's own class, not the class it was asked for under: only a table of the
    // object's real class may cast it.
    const std::type_index type(typeid(config));
    auto found = std::find_if(std::begin(tables), std::end(tables),
                              [type](const ConfigMemberTable* table) { return table->Type() == type; });
    return found == std::end(tables) ? nullptr : *found;
}

} // namespace Rampart::App::Console
