/*
 * Registers one console command whose handler ends in failure on both paths: the player check only
 * chooses which message the user gets. The shared text lives in DamageableNotAvailable, so other
 * callers can report the same reason.
 */
#include "app/console/PlayerConsoleCommands.h"

#include "app/gamestate/Player.h"

namespace Rampart::App::Console {
namespace {

bool Damageable(CommandContext& context) {
    if (!GameState::Player::Instance()) {
        return context.Fail("player not found");
    }
    return context.Fail(PlayerConsoleCommands::DamageableNotAvailable());
}

} // namespace

std::string PlayerConsoleCommands::DamageableNotAvailable() {
    return "not available: the player has no damageable component in this build";
}

void PlayerConsoleCommands::Register(CommandTable& commands) {
    commands.Add({"player.damageable", "", "the player's damageable", 0, 0, Damageable});
}

} // namespace Rampart::App::Console
