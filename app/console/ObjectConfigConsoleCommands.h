#pragma once
// The "cfg." commands: list the configuration assets, list one asset's fields, read a
// field and change it in memory for this run (the asset file is never written).
//
//   cfg.printall                                        "{0} : {1}" position, lower-case name
//   cfg.members.printall <configuration>                "fields: ", then position, name, type
//   cfg.members.get <configuration> <member>
//   cfg.members.set.int <configuration> <member> <int>
//   cfg.members.set.bool <configuration> <member> <bool>
//   cfg.members.set <configuration> <member> <type> <value>
//
// A configuration is its position in `ObjectConfig<>::GetAllConfigs()` or its name in any
// case. A member is its position in the asset's field list or its name: "get" compares
// cleaned names (`CleanName`), the set commands compare lower-case names. A set command
// names the value's type (int, bool, or the type `cfg.members.printall` shows), which
// must be the field's type; the value is then read as the asset file would hold it
// (JSON; a string field takes the text as it is). A refused set leaves the field as it
// was.

#include "app/console/CommandTable.h"
#include "core/config/ObjectConfig.h"

#include <string>
#include <string_view>

namespace Rampart::Core::Config {
struct ConfigMember;
}

namespace Rampart::App::Console {

using Core::Config::ConfigMember;

class ObjectConfigConsoleCommands {
public:
    static constexpr std::string_view Prefix = "cfg.";

    ObjectConfigConsoleCommands() = delete;

    static void Register(CommandTable& commands);

    // Lower case; then the part between '<' and '>' when there is one, otherwise the text
    // without '_': "_maxSpeed" -> "maxspeed".
    static std::string CleanName(std::string_view name);

    // The configuration argument: a whole number is a position in GetAllConfigs, other
    // text the first asset whose name equals it in any case. On no match returns null
    // with `error` set. Errors of GetAllConfigs (a missing asset) pass through.
    class ConfigParser {
    public:
        ConfigParser() = delete;
        static Core::Config::ObjectConfig<>* TryParse(std::string_view text, std::string& error);
    };
};

} // namespace Rampart::App::Console
