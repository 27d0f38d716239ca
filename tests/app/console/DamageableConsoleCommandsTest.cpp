/*
 * Checks the kill command against real damageable components placed in a scene. Make builds a
 * named object, the console line refers to it by that name, and the result is compared with both
 * the printed text and the component's own state. The command reaches immortal targets, reports a
 * target that survives, and does not find disabled ones.
 */
#include "app/console/DamageableConsoleCommands.h"

#include "app/console/Console.h"
#include "combat/damage/DamagableWithShield.h"
#include "combat/damage/Damageable.h"
#include "engine/objects/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rampart::App::Console {
namespace {

using Combat::Damage::DamagableWithShield;
using Combat::Damage::Damageable;
using Combat::Damage::Team;

class DamageableConsoleCommandsTest : public RampartTests::EngineFixture {
protected:
    DamageableConsoleCommandsTest() { DamageableConsoleCommands::Register(commands); }

    template <class T = Damageable>
    T& Make(const std::string& name, Team team, bool immortal = false) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        // The object stays inactive while the component is added and set up, so that it becomes
        // active with its team, hit points and immortality already in place.
        object.SetActive(false);
        auto& damageable = object.AddComponent<T>();
        damageable.SetCurrentTeam(team);
        damageable.SetMAXHp(10);
        damageable.SetImmortal(immortal);
        object.SetActive(true);
        return damageable;
    }

    CommandTable commands;
    Console console{commands};
};

TEST_F(DamageableConsoleCommandsTest, KillFindsTheObjectByNameAndKillsItImmortalOrNot) {
    Damageable& statue = Make("Statue", Team::Enemy, true);
    Make<DamagableWithShield>("Guard", Team::Player);
    // The shielded guard drops from 10 to 9 hp and lives, and the command still counts as
    // succeeded: surviving is reported in the printed line, not as an error.
    const struct {
        const char* Line;
        bool Succeeded;
        std::vector<std::string> Lines;
        const char* Error;
    } cases[] = {
        {"game.damageable.kill Statue", true, {"'Statue' is dead"}, ""},
        {"game.damageable.kill Guard", true, {"'Guard' is still alive with 9 hp"}, ""},
        {"game.damageable.kill Nobody",
         false,
         {},
         "game.damageable.kill: no enabled damageable on an object named 'Nobody'"},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_EQ(result.Succeeded, test.Succeeded) << test.Line;
        EXPECT_EQ(result.Lines, test.Lines) << test.Line;
        EXPECT_EQ(result.Error, test.Error) << test.Line;
    }
    // The statue died although it was immortal, so the flag must read true again afterwards.
    EXPECT_TRUE(statue.IsImmortal()) << "the immortality is kept";
    EXPECT_EQ(statue.HP(), 0);
}

TEST_F(DamageableConsoleCommandsTest, ADisabledDamageableCannotBeNamed) {
    Damageable& hidden = Make("Hidden", Team::Player);
    // The component still exists, but the lookup passes over it once its object is inactive; the
    // untouched 10 hp show that nothing was hit.
    hidden.GetSceneObject().SetActive(false);
    CommandResult result = console.Execute("game.damageable.kill Hidden");
    EXPECT_FALSE(result.Succeeded);
    EXPECT_EQ(hidden.HP(), 10);
}

} // namespace
} // namespace Rampart::App::Console
