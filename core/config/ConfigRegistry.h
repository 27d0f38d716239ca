#pragma once
// The configuration classes of the game, for the developer console's list of every
// configuration asset (`ObjectConfig<>::GetAllConfigs`) and its field tables
// (ConfigMemberTable.h). The order is fixed: module
// order (core, app, combat, battle, meta, ui), then the order the classes are declared
// in their module.
//
// A new configuration class joins with one line in game/ConfigClasses.cpp (and the
// include of its header there). The list is a table read on demand, not filled by static
// registrations, so its order never depends on link order and no class can be missed
// because its object file was not linked in. Uses ConfigClass.h and ConfigMemberTable.h.

#include "core/config/ConfigClass.h"

#include <span>

namespace Rampart::Core::Config {

class ConfigMemberTable;

class ConfigRegistry {
public:
    ConfigRegistry() = delete;

    // Every concrete configuration class of the game, each once.
    static std::span<const ConfigClass* const> Classes();
    // The field table of each of those classes, in the same order.
    static std::span<const ConfigMemberTable* const> MemberTables();
};

} // namespace Rampart::Core::Config
