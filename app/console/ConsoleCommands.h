#pragma once
// The game's console commands, all groups at once: the level manager ("main.levels."),
// the player ("g." and "player."), the configuration assets ("cfg."), the
// currencies ("meta.currency.") and the older damageable ("game.damageable.").

#include "app/console/CommandTable.h"

namespace Rampart::App::Console {

class ConsoleCommands {
public:
    ConsoleCommands() = delete;

    // Adds every group to `commands`, which should hold none of them yet.
    static void RegisterAll(CommandTable& commands);
};

} // namespace Rampart::App::Console
