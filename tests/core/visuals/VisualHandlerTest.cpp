// The visual service: which look each side wears at which level, how it follows the
// level progress, and its lifetime beside the levels manager and the game context.

#include "core/visuals/VisualHandler.h"

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/tower/BattleFieldConfig.h"
#include "core/visuals/VisualPreset.h"
#include "core/visuals/VisualSettings.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Games::GameContext;
using Corvane::Rampart::Core::Levels::LevelsManager;
using Rampart::Combat::Damage::Team;
using Rampart::Core::Visuals::VisualHandler;
using Rampart::Core::Visuals::VisualPreset;
using Rampart::Core::Visuals::VisualSettings;

// Looks named "<prefix><i>" in their common material, so a test can tell which it got.
std::vector<VisualPreset> Looks(const std::string& prefix, int count) {
    // A count of 0 gives an empty list, which is how the test without looks gets its settings.
    std::vector<VisualPreset> looks(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        looks[static_cast<size_t>(i)].CommonMaterial = prefix + std::to_string(i);
    }
    return looks;
}

// Player looks are named P0, P1 and so on, enemy looks E0, E1, so a look taken from the wrong list
// fails on its letter as well as its number.
VisualSettings Settings(int step, int playerLooks, int enemyLooks) {
    VisualSettings settings;
    settings.Step = step;
    settings.PlayerPreset = Looks("P", playerLooks);
    settings._visualPresets = Looks("E", enemyLooks);
    return settings;
}

class VisualHandlerTest : public LevelsFixture {
protected:
    // Made anew for each test, before the test body builds a handler over it. The scene object
    // owns it, so the reference dangles once a test destroys that object.
    LevelsManager& levels = Engine::SceneObject::Create("Levels").AddComponent<LevelsManager>();
};

// The expected index is (level - 1) / Step, wrapped by the number of looks, with a negative result
// replaced by 0. With Step 3 and 4 looks, level 10 gives 9 / 3 = 3, level 13 gives 12 / 3 = 4,
// which wraps to 0, and level 16 gives 5, which wraps to 1. Step -2 at level 5 gives -2, hence the
// first look.
TEST_F(VisualHandlerTest, TheEnemyLookChangesEveryStepLevelsAndStartsOver) {
    const struct {
        int Step;
        int EnemyLooks;
        int Level;
        int Index;
    } cases[] = {
        {3, 4, 1, 0},
        {3, 4, 2, 0},
        {3, 4, 3, 0},
        {3, 4, 4, 1},
        {3, 4, 6, 1},
        {3, 4, 10, 3},
        {3, 4, 12, 3},
        {3, 4, 13, 0},
        {3, 4, 15, 0},
        {3, 4, 16, 1},
        // The very first level: (0 - 1) / Step truncates to 0 from a Step of 2 on, and to
        // -1, which names no look, for a Step of 1: the first look stands for it.
        {2, 4, 0, 0},
        {5, 4, 0, 0},
        {1, 4, 0, 0},
        {1, 4, 1, 0},
        {1, 4, 2, 1},
        {1, 4, 5, 0},
        // A Step of 0 keeps the first look for good.
        {0, 4, 0, 0},
        {0, 4, 1, 0},
        {0, 4, 7, 0},
        {0, 4, 1000, 0},
        // A negative Step counts backwards into no look.
        {-2, 4, 5, 0},
        {3, 1, 9, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE("Step " + std::to_string(test.Step) + ", level " + std::to_string(test.Level));
        const VisualSettings settings = Settings(test.Step, 1, test.EnemyLooks);
        // Must come before the handler is built: setting the count announces nothing, so a handler
        // that already existed would keep its old index.
        levels.SetCompletedLevels(test.Level);
        VisualHandler handler(levels, settings);

        EXPECT_EQ(handler.CalculateEnemyIndex(), test.Index);
        // The preset index is the look's index plus one for the enemy; 0 is what the player's side
        // reports.
        EXPECT_EQ(handler.GetPresetIndex(Team::Enemy), test.Index + 1);
        const VisualPreset* look = handler.GetPreset(Team::Enemy, 1);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->CommonMaterial, "E" + std::to_string(test.Index));
        // Compares addresses, so it must be the very same look, and the visual level of 3 passed
        // here must make no difference.
        EXPECT_EQ(handler.GetPreset(Team::Neitral, 3), look)
            << "every side but the player's wears the enemy look";
    }
}

// The index is (asked level - 1) wrapped by the 3 looks: level 8 gives 7 % 3 = 1. Level 0 gives
// -1, which falls back to the first look. Neither the 7 completed levels nor the Step of 3 plays a
// part.
TEST_F(VisualHandlerTest, ThePlayerLookFollowsTheVisualLevelAsked) {
    const VisualSettings settings = Settings(3, 3, 2);
    levels.SetCompletedLevels(7);
    VisualHandler handler(levels, settings);
    const struct {
        int Level;
        int Index;
    } cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 0}, {8, 1}, {0, 0}, {-1, 0}, {-5, 0}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Level);
        const VisualPreset* look = handler.GetPreset(Team::Player, test.Level);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->CommonMaterial, "P" + std::to_string(test.Index));
    }
    EXPECT_EQ(handler.GetPresetIndex(Team::Player), 0);
}

TEST_F(VisualHandlerTest, ALevelChangeRecomputesTheEnemyLookFromTheProgress) {
    const VisualSettings settings = Settings(2, 1, 3);
    levels.SetCompletedLevels(2);
    VisualHandler handler(levels, settings);
    // Level 2: (2 - 1) / 2 = 0, the first look, reported as 1.
    EXPECT_EQ(handler.GetPresetIndex(Team::Enemy), 1);

    levels.UnlockNextLevel();
    EXPECT_EQ(handler.GetPresetIndex(Team::Enemy), 2) << "level 3: (3 - 1) / 2 = 1";
    levels.UnlockNextLevel();
    levels.UnlockNextLevel();
    // Two more unlocks reach level 5: (5 - 1) / 2 = 2, the last of the three looks, reported as 3.
    EXPECT_EQ(handler.GetPresetIndex(Team::Enemy), 3);
    EXPECT_EQ(handler.GetPreset(Team::Enemy, 1)->CommonMaterial, "E2");

    // Set without an announcement: the look stays until the next one.
    levels.SetCompletedLevels(0);
    // A recomputation from level 0 would give 1 here, so 3 proves the index is held between
    // announcements.
    EXPECT_EQ(handler.GetPresetIndex(Team::Enemy), 3);
}

TEST_F(VisualHandlerTest, SettingsWithoutLooksGiveNoLookAndSaySo) {
    const VisualSettings settings = Settings(3, 0, 0);
    levels.SetCompletedLevels(5);
    VisualHandler handler(levels, settings);
    // Starts after the handler is built, so the warnings checked below come from the calls that
    // follow.
    Engine::LogCapture log;

    EXPECT_EQ(handler.GetPreset(Team::Player, 1), nullptr);
    EXPECT_EQ(handler.GetPreset(Team::Enemy, 1), nullptr);
    EXPECT_EQ(handler.CalculateEnemyIndex(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no player look"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no enemy look"));
    // The announcement makes the handler recompute with an empty list, where wrapping by the
    // number of looks would divide by zero.
    levels.UnlockNextLevel();
    EXPECT_EQ(handler.GetPreset(Team::Enemy, 1), nullptr);
}

TEST_F(VisualHandlerTest, EitherTheHandlerOrTheLevelsManagerMayGoFirst) {
    const VisualSettings settings = Settings(1, 1, 4);
    levels.SetCompletedLevels(2);
    { VisualHandler gone(levels, settings); }
    // Would call into the handler above if it had left its handler behind.
    levels.UnlockNextLevel();

    // Held by pointer so that the test can choose to end it after the manager. The unlock above
    // brought the count to 3, so with Step 1 the index is 2, reported as 3.
    auto handler = std::make_unique<VisualHandler>(levels, settings);
    EXPECT_EQ(handler->GetPresetIndex(Team::Enemy), 3);
    Engine::Object::Destroy(levels.GetSceneObject());
    // Lets the destruction take effect before the handler is asked for its level.
    Frames(1);
    Engine::LogCapture log;
    EXPECT_EQ(handler->Level(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "levels manager is gone"));
    // The handler's destructor runs here with the manager already gone, so it must cope without
    // it.
    handler.reset();
}

TEST_F(VisualHandlerTest, TheGameReadsItsLooksFromTheBattleFieldConfiguration) {
    const VisualSettings& shipped = Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings;
    ASSERT_FALSE(shipped.PlayerPreset.empty());
    ASSERT_FALSE(shipped._visualPresets.empty());
    VisualHandler handler(levels);
    // Addresses are compared, so the handler must hand out the configuration's own entries, not
    // copies.
    EXPECT_EQ(handler.GetPreset(Team::Player, 1), &shipped.PlayerPreset[0]);
    EXPECT_EQ(handler.GetPreset(Team::Enemy, 1), &shipped._visualPresets[0]);
}

TEST_F(VisualHandlerTest, TheGameContextMakesOneServiceOverItsLevelsManager) {
    Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
    auto& context = game.AddComponent<GameContext>();
    // The service is built over this manager, so it has to be set before the first request.
    context.LevelsManager = levels;
    levels.SetCompletedLevels(0);

    auto* service = context.VisualService();
    ASSERT_NE(service, nullptr);
    // A second request returns the same service instead of building another.
    EXPECT_EQ(context.VisualService(), service);
    EXPECT_EQ(service->GetPresetIndex(Team::Enemy), 1);

    auto& bare = Engine::SceneObject::Create("Bare Context").AddComponent<GameContext>();
    // A context without a manager breaks a contract; the suspension lets the call return null and
    // log its error so that both can be checked.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    EXPECT_EQ(bare.VisualService(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no LevelsManager"));
}

} // namespace
} // namespace RampartTests
