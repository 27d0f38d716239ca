/*
 * Registers two player commands that end in a failure either way: without a player they say so,
 * and with one they return the message supplied by PlayerConsoleCommands.
 */
#include "app/console/GlobalConsoleCommands.h"

#include "app/console/PlayerConsoleCommands.h"
#include "app/gamestate/Player.h"

#include <string>

namespace Rampart::App::Console {
namespace {

std::string Full(std::string_view name) {
    return std::string(GlobalConsoleCommands::Prefix) + std::string(name);
}

bool Kill(CommandContext& context) {
    if (!GameState::Player::Instance()) {
        return context.Fail("Player not found");
    }
    return context.Fail(PlayerConsoleCommands::DamageableNotAvailable());
}

bool Immortal(CommandContext& context) {
    bool value = false;
    // The argument is read before the player is looked up, so a bad bool is refused even without a
    // player; with no argument the check is skipped.
    if (context.Count() == 1 && !context.TryBool(0, value)) {
        return false;
    }
    if (!GameState::Player::Instance()) {
        return context.Fail("Player not found");
    }
    return context.Fail(PlayerConsoleCommands::DamageableNotAvailable());
}

} // namespace

void GlobalConsoleCommands::Register(CommandTable& commands) {
    commands.Add({Full("player.kill"), "", "kills the player", 0, 0, Kill});
    commands.Add(
        {Full("player.immortal"), "[<bool>]", "reads or sets the player's immortality", 0, 1, Immortal});
}

} // namespace Rampart::App::Console
