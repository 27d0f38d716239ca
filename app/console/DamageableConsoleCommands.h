#pragma once
// The "game.damageable." commands on the older damageable component:
//
//   game.damageable.kill <damageable>    ForceKill on it, immortal or not
//
// A damageable argument names the scene object that carries it: the first enabled
// Damageable of that object name, looked up over the sides Player, Enemy and Neitral
// in that order. A disabled one cannot be named. The command prints whether the object
// died (a shielded one loses a single point and lives on).

#include "app/console/CommandTable.h"

#include <string_view>

namespace Rampart::Combat::Damage {
class Damageable;
}

namespace Rampart::App::Console {

class DamageableConsoleCommands {
public:
    static constexpr std::string_view Prefix = "game.damageable.";

    DamageableConsoleCommands() = delete;

    static void Register(CommandTable& commands);

    static void Kill(Combat::Damage::Damageable& damageable);
    // The enabled Damageable whose object is named `name`, or null.
    static Combat::Damage::Damageable* Find(std::string_view name);
};

} // namespace Rampart::App::Console
