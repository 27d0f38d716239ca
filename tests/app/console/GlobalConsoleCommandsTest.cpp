/*
 * Checks how the player commands fail, first with no player in the scene and then with a player
 * that has no damageable to act on. Both command groups are registered in one table, so a single
 * console runs them all.
 */
#include "app/console/GlobalConsoleCommands.h"

#include "app/console/Console.h"
#include "app/console/PlayerConsoleCommands.h"
#include "app/gamestate/Player.h"
#include "engine/objects/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Rampart::App::Console {
namespace {

class GlobalConsoleCommandsTest : public RampartTests::EngineFixture {
protected:
    GlobalConsoleCommandsTest() {
        GlobalConsoleCommands::Register(commands);
        PlayerConsoleCommands::Register(commands);
    }

    CommandTable commands;
    Console console{commands};
};

TEST_F(GlobalConsoleCommandsTest, WithoutAPlayerTheCommandsSaySo) {
    ASSERT_FALSE(GameState::Player::Instance());
    // A bad argument is reported even though there is no player either, so arguments are parsed
    // before the player is looked up. The two groups spell their message differently, and the
    // texts are compared exactly.
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"g.player.kill", "g.player.kill: Player not found"},
        {"g.player.immortal true", "g.player.immortal: Player not found"},
        {"g.player.immortal maybe", "g.player.immortal: argument 1 must be true or false, got 'maybe'"},
        {"player.damageable", "player.damageable: player not found"},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_FALSE(result.Succeeded) << test.Line;
        EXPECT_EQ(result.Error, test.Error) << test.Line;
    }
}

TEST_F(GlobalConsoleCommandsTest, WithAPlayerTheMissingDamageableIsReportedNotPretended) {
    Engine::SceneObject& player = Engine::SceneObject::Create("Player");
    player.AddComponent<GameState::Player>();
    // The frame is run before the instance is asserted, so the player has had its chance to come
    // up.
    Frames(1);
    ASSERT_TRUE(GameState::Player::Instance());

    // Here g.player.immortal has no argument and still gets as far as the player, so the argument
    // is optional.
    for (const char* line : {"g.player.kill", "g.player.immortal", "player.damageable"}) {
        CommandResult result = console.Execute(line);
        EXPECT_FALSE(result.Succeeded) << line;
        EXPECT_NE(result.Error.find("not available"), std::string::npos) << result.Error;
    }
}

} // namespace
} // namespace Rampart::App::Console
