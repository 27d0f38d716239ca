#pragma once
// The list of the game's configuration classes that ConfigRegistry reads. The list
// names classes of every game folder, so the composition root defines it
// (game/ConfigClasses.cpp): a new class joins with one line and the include of its
// header there. Uses ConfigClass.h and ConfigMemberTable.h.

#include "core/config/ConfigClass.h"
#include "core/config/ConfigMemberTable.h"

#include <span>

namespace Rampart::Core::Config {

struct ConfigClassEntry {
    const ConfigClass* Class;
    const ConfigMemberTable* Members;

    template <class T>
    static ConfigClassEntry Of() {
        return {&ConfigClass::Of<T>(), &ConfigMemberTable::Of<T>()};
    }
};

// Every concrete configuration class, each once: module order (core, app, combat,
// battle, meta, ui), then the order the classes are declared in their module.
std::span<const ConfigClassEntry> ConfigClassList();

} // namespace Rampart::Core::Config
