#pragma once
// The "g." commands on the template game's player:
//
//   g.player.kill                    kills the player's damageable, immortal or not
//   g.player.immortal [<bool>]       reads, or sets, the damageable's immortality
//
// Both act on the damageable of `Player::Instance()`. The older damageable component
// is not part of the game yet, so with a player present they report it as not
// available; without a player they fail with "Player not found".

#include "app/console/CommandTable.h"

#include <string_view>

namespace Rampart::App::Console {

class GlobalConsoleCommands {
public:
    static constexpr std::string_view Prefix = "g.";

    GlobalConsoleCommands() = delete;

    static void Register(CommandTable& commands);
};

} // namespace Rampart::App::Console
