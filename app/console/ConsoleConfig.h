#pragma once
// `ConsoleConfig`: "Configs/ConsoleConfig", the developer console's switches. The
// console is made where `EnableDebugConsole` holds: always when the asset forces it,
// otherwise in development builds when the asset lets it come on there by itself.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>

namespace Rampart::App::Console {

class ConsoleConfig : public Core::Config::ObjectConfig<ConsoleConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Console::ConsoleConfig";

    // Whether this build is a development build: one built without NDEBUG. The game has
    // no editor to run inside, so that half of the rule never applies.
    static constexpr bool IsDevelopmentBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }

    bool EnableDebugConsole() const {
        return EnableDebugConsoleIn(IsDevelopmentBuild());
    }
    // The rule for a build of the given kind.
    bool EnableDebugConsoleIn(bool isDevelopmentBuild) const {
        return (_isAutoEnableIfDebugBuild && isDevelopmentBuild) || _enableDebugConsole;
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("_enableDebugConsole", &ConsoleConfig::_enableDebugConsole),
            Engine::Field("_isAutoEnableIfDebugBuild", &ConsoleConfig::_isAutoEnableIfDebugBuild));
    }

private:
    // Forces the console on in every build.
    bool _enableDebugConsole = false;
    // Brings the console on in development builds.
    bool _isAutoEnableIfDebugBuild = true;
};

} // namespace Rampart::App::Console
