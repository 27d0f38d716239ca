// Level progression: the saved completed count, the level index over the two lists,
// the unlock and its event, and the playable-level test.

#include "battle/levels/LevelsManager.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/battle/levels/LevelsTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Levels::LevelsManager;
using Rampart::App::Levels::LevelDataBase;
using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Saving::SaveSystem;

// Level data of a kind the tower game does not play.
class OtherLevelData final : public LevelDataBase {
public:
    static constexpr auto Fields() { return LevelDataBase::Fields(); }
};

// The manager reads the saved count at its first use, not in Init, and then keeps it. Tests
// therefore save a count before they first ask the manager for anything, and make a new manager
// when they need another count.
class LevelsManagerTest : public LevelsFixture {
protected:
    LevelsManager& MakeManager(const LevelsConfig& levels) {
        LevelsManager& manager = Engine::SceneObject::Create("Levels").AddComponent<LevelsManager>();
        manager.Init(levels);
        return manager;
    }

    // Two tutorial and three main levels. A test may change the lists, but does so before it hands
    // them to MakeManager.
    LevelsConfig config = MakeLevelsConfig(2, 3);
};

// List sizes and a saved count, with the expected index. Indices run through the tutorial list
// first and continue into the main list.
struct IndexCase {
    int Tutorial;
    int Main;
    int Completed;
    int Index;
    // The build index of the level data that index picks.
    int BuildIndex;
};

class LevelIndexTest : public LevelsFixture, public ::testing::WithParamInterface<IndexCase> {};

// Below T + M the index equals the count C; from there on it is T + (C - T) mod M. With T = 2, M =
// 3 and C = 7 that is 2 + 5 mod 3 = 4, the third main level, build index 202.
TEST_P(LevelIndexTest, PlaysTheTutorialOnceThenLoopsOverTheMainLevels) {
    const IndexCase& c = GetParam();
    const LevelsConfig levels = MakeLevelsConfig(c.Tutorial, c.Main);
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, c.Completed);
    LevelsManager& manager = Engine::SceneObject::Create("Levels").AddComponent<LevelsManager>();
    manager.Init(levels);

    EXPECT_EQ(manager.ActualLevel(), c.Completed) << "the level number keeps counting";
    EXPECT_EQ(manager.LevelIndex(), c.Index);
    auto current = manager.GetCurrentLevelData();
    // Stops here on null, as the next line reads through the pointer.
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->BuildIndex, c.BuildIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Progressions, LevelIndexTest,
    ::testing::Values(
        // T = 2, M = 3: T0, T1, M0, M1, M2, then M0, M1, M2, M0...
        IndexCase{2, 3, 0, 0, 100}, IndexCase{2, 3, 1, 1, 101}, IndexCase{2, 3, 2, 2, 200},
        IndexCase{2, 3, 3, 3, 201}, IndexCase{2, 3, 4, 4, 202}, IndexCase{2, 3, 5, 2, 200},
        IndexCase{2, 3, 6, 3, 201}, IndexCase{2, 3, 7, 4, 202}, IndexCase{2, 3, 8, 2, 200},
        // C = T + M - 1 is the last main level, C = T + M the first again.
        IndexCase{1, 2, 2, 2, 201}, IndexCase{1, 2, 3, 1, 200},
        // T = 0: C mod M once C reaches M.
        IndexCase{0, 3, 2, 2, 202}, IndexCase{0, 3, 3, 0, 200}, IndexCase{0, 3, 7, 1, 201},
        // One main level after the tutorial, forever.
        IndexCase{1, 1, 40, 1, 200}));

TEST_F(LevelsManagerTest, WithNoSavedCountEverythingStartsAtZeroAndNothingIsWrittenUntilTheFirstUnlock) {
    LevelsManager& manager = MakeManager(config);

    EXPECT_EQ(manager.CompletedLevels(), 0);
    EXPECT_EQ(manager.ActualLevel(), 0);
    EXPECT_EQ(manager.LevelIndex(), 0);
    EXPECT_NE(manager.GetCurrentLevelData(), nullptr);
    EXPECT_TRUE(manager.IsPlayableLevel());
    // Checked after all the reads above, since any of them could have written a default count.
    EXPECT_FALSE(SaveSystem::HasKey(LevelsManager::CompletedLevelKey)) << "reading does not write";

    manager.UnlockNextLevel();

    // The fallback of -1 keeps a missing key from passing as a saved 1.
    EXPECT_EQ(SaveSystem::Load<int>(LevelsManager::CompletedLevelKey, -1), 1);
}

TEST_F(LevelsManagerTest, TheSavedCountIsReadOnceThenServedFromTheCache) {
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, 3);
    LevelsManager& manager = MakeManager(config);
    EXPECT_EQ(manager.CompletedLevels(), 3);

    // Changes the store behind the manager's back, after the read above has filled the cache.
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, 9);

    EXPECT_EQ(manager.CompletedLevels(), 3);
}

TEST_F(LevelsManagerTest, UnlockRaisesTheNewCountAfterItIsSavedSoListenersReadIt) {
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, 4);
    LevelsManager& manager = MakeManager(config);
    std::vector<std::string> heard;
    // The text is put together inside the listener, so it holds the cached and the stored count as
    // they are while the event is raised. Reading them after the unlock could not show that saving
    // comes first.
    manager.LevelIndexChanged.Subscribe([&](int count) {
        heard.push_back(std::to_string(count) + " actual " + std::to_string(manager.ActualLevel()) +
                        " saved " +
                        std::to_string(SaveSystem::Load<int>(LevelsManager::CompletedLevelKey, -1)));
    });

    manager.UnlockNextLevel();
    manager.UnlockNextLevel();

    EXPECT_EQ(heard, (std::vector<std::string>{"5 actual 5 saved 5", "6 actual 6 saved 6"}));
    EXPECT_EQ(manager.LevelIndex(), 3) << "6 completed with 2 + 3 levels wraps to the second main level";
}

// Both conditions must hold: no completed level and exactly this scene name. The name is compared
// with case, so "Level_Cutscene" stays playable even at count 0.
TEST_F(LevelsManagerTest, OnlyTheOpeningCutSceneBeforeAnyWinIsNotPlayable) {
    struct Case {
        int Completed;
        const char* Scene;
        bool Playable;
    };
    for (const Case& c : {Case{0, "Level_cutscene", false}, Case{1, "Level_cutscene", true},
                          Case{0, "Level_1", true}, Case{0, "Level_Cutscene", true}, Case{0, "", true}}) {
        SCOPED_TRACE(std::to_string(c.Completed) + " '" + c.Scene + "'");
        SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, c.Completed);
        // A new manager for each case, because an earlier one would still answer with its cached
        // count.
        LevelsManager& manager = MakeManager(config);
        manager.SetCurrentSceneName(c.Scene);
        EXPECT_EQ(manager.IsPlayableLevel(), c.Playable);
    }
}

TEST_F(LevelsManagerTest, ANegativeSavedCountIsReadAsZeroAndLeftUntilTheNextUnlock) {
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, -4);
    LevelsManager& manager = MakeManager(config);
    // Capturing from here is early enough, as the warning comes with the first read of the count
    // below and not with Init.
    Engine::LogCapture log;

    EXPECT_EQ(manager.CompletedLevels(), 0);
    EXPECT_EQ(manager.LevelIndex(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "below 0"));
    EXPECT_EQ(SaveSystem::Load<int>(LevelsManager::CompletedLevelKey, 0), -4);

    manager.UnlockNextLevel();

    // The unlock counts on from the corrected 0 and so stores 1, not -3.
    EXPECT_EQ(SaveSystem::Load<int>(LevelsManager::CompletedLevelKey, 0), 1);
}

// Index 5 gives 2 + (5 - 2) mod 3 = 2, the first main level, and 9 gives 2 + 7 mod 3 = 3, the
// second. The pointers are compared, so the manager has to return the very level objects of the
// config.
TEST_F(LevelsManagerTest, LevelDataByIndexRefusesANegativeIndexAndWrapsLargeOnes) {
    LevelsManager& manager = MakeManager(config);
    EXPECT_THROW((void)manager.GetLevelData(-1), std::domain_error);
    EXPECT_EQ(manager.GetLevelData(1), config.Tutorial[1]);
    EXPECT_EQ(manager.GetLevelData(5), config.Main[0]);
    EXPECT_EQ(manager.GetLevelData(9), config.Main[1]);
}

TEST_F(LevelsManagerTest, ALevelOfAnotherKindIsNoCurrentSceneLevel) {
    // Replaces the level that count 0 picks, before the manager receives the lists.
    config.Tutorial[0] = std::make_shared<OtherLevelData>();
    LevelsManager& manager = MakeManager(config);
    Engine::LogCapture log;

    EXPECT_EQ(manager.GetCurrentLevelData(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not scene level data"));
}

TEST_F(LevelsManagerTest, LevelsWithoutAMainLevelAreRefusedAndTheManagerKeepsItsOwn) {
    // Keeps the refused Init from aborting the test run, so the state it leaves behind can be
    // checked.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    const LevelsConfig noMain = MakeLevelsConfig(2, 0);
    LevelsManager& fresh = Engine::SceneObject::Create("Fresh").AddComponent<LevelsManager>();
    fresh.Init(noMain);
    EXPECT_FALSE(fresh.IsInitialised());

    LevelsManager& manager = MakeManager(config);
    manager.Init(noMain);
    // Saved after both Init calls and still counted, as nothing has read the count yet: 2 + (7 -
    // 2) mod 3 = 4.
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, 7);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no main level"));
    EXPECT_EQ(manager.LevelIndex(), 4) << "still the 2 + 3 levels it had";
}

// Without Init each getter logs an error and returns a harmless value, index 0 or null, so callers
// have to be ready for null level data.
TEST_F(LevelsManagerTest, UseBeforeInitIsABrokenContractNotACrash) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    LevelsManager& manager = Engine::SceneObject::Create("Levels").AddComponent<LevelsManager>();

    EXPECT_EQ(manager.LevelIndex(), 0);
    EXPECT_EQ(manager.GetLevelData(0), nullptr);
    EXPECT_EQ(manager.GetCurrentLevelData(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "not initialised"));
}

TEST_F(LevelsManagerTest, LoadLevelLogsTheNumbersAndWithoutASplashScreenLoadsNothing) {
    SaveSystem::Save<int>(LevelsManager::CompletedLevelKey, 6);
    LevelsManager& manager = MakeManager(config);
    Engine::LogCapture log;

    manager.LoadLevel();

    // Six completed levels give index 2 + (6 - 2) mod 3 = 3, while the other two numbers stay at
    // the unwrapped 6. The line is logged even though the load then fails for want of a splash
    // screen.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LI: 3 C: 6 A: 6"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no project context with a splash screen"));
}

} // namespace
} // namespace RampartTests
