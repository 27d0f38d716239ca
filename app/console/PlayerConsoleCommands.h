#pragma once
// The unprefixed player command: "player.damageable", the template player's damageable.
// Without a player it fails with "player not found"; with one it reports the older
// damageable component as not available, since the game has none yet.

#include "app/console/CommandTable.h"

#include <string>
#include <string_view>

namespace Rampart::App::Console {

class PlayerConsoleCommands {
public:
    PlayerConsoleCommands() = delete;

    static void Register(CommandTable& commands);

    // Why a damageable command cannot run while the component is missing.
    static std::string DamageableNotAvailable();
};

} // namespace Rampart::App::Console
