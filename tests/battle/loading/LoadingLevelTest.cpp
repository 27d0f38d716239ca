// The level loader: which scenes it opens and closes, what it starts and announces,
// and what it does with a level scene it cannot start.

#include "battle/loading/LoadingLevel.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/battle/loading/LevelLoadingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Umbra::Common::Loading::LoadingLevel;
using Strings = std::vector<std::string>;

// Starts the game in the constructor, so the game context is ready before a test builds its first
// LoadingLevel. The last test of the file derives from LevelLoadingFixture instead, to go without
// this.
class LoadingLevelTest : public LevelLoadingFixture {
protected:
    LoadingLevelTest() { StartGame(); }
};

TEST_F(LoadingLevelTest, AFirstLoadOpensTheEnvironmentThenTheLevelStartsItAndAnnouncesIt) {
    // Taking the journal also empties it. Dropping the result here clears what the setup recorded,
    // so the comparison below sees the load's own entries.
    TakeJournal();
    LoadingLevel loading(true);
    RunToEnd(runner->Run(loading));

    EXPECT_EQ(TakeJournal(),
              (Strings{"Build Environment_Test", "Build Level_T0", "Init Level_T0 with 2", "LevelLoaded"}));
    EXPECT_EQ(ActiveName(), "Level_T0");
    EXPECT_EQ(levelsManager->CurrentSceneName(), "Level_T0");
    EXPECT_EQ(levelsManager->NumberOfTimesLevelWasLoaded(), 1);
    EXPECT_EQ(OpenScenes(), 3) << "the test scene stays beside the two level scenes";
}

TEST_F(LoadingLevelTest, ScenesAlreadyOpenAreTakenAsTheyAreAndTheOpenLevelIsStarted) {
    runtime.Scenes().LoadSceneNow("Environment_Test", Engine::LoadSceneMode::Additive);
    runtime.Scenes().LoadSceneNow("Level_M1", Engine::LoadSceneMode::Additive);
    // Makes the test scene active again, so the ActiveName check below passes only if the load
    // itself activates Level_M1.
    runtime.Scenes().SetActiveScene(*scene);
    TakeJournal();

    LoadingLevel loading(true);
    Engine::RoutineHandle handle = runner->Run(loading);

    // Checked before any frame is run: with both scenes open the routine must finish inside Run
    // itself.
    EXPECT_FALSE(handle.IsRunning()) << "nothing to wait for";
    EXPECT_EQ(TakeJournal(), (Strings{"Init Level_M1 with 2", "LevelLoaded"}))
        << "the open level is started, with the current level's extensions";
    EXPECT_EQ(ActiveName(), "Level_M1");
    EXPECT_EQ(levelsManager->CurrentSceneName(), "Level_M1");
}

class LoadingLevelTwiceTest : public LoadingLevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingLevelTwiceTest, TwoFirstLoadsOpenTheScenesOnceAndStartTheLevelTwice) {
    const bool overlapping = GetParam();
    // The second load gets a runner of its own, so in the overlapping case two routines are in
    // progress side by side.
    auto& second = Engine::SceneObject::Create("Second Runner").AddComponent<OperationRunner>();
    LoadingLevel first(true);
    LoadingLevel again(true);

    Engine::RoutineHandle firstRun = runner->Run(first);
    // In the overlapping case this wait is skipped and the second load starts before any frame has
    // passed, while the first is still opening its scenes. Otherwise the second finds both scenes
    // open.
    if (!overlapping) {
        RunToEnd(firstRun);
    }
    Engine::RoutineHandle secondRun = second.Run(again);
    RunToEnd(firstRun);
    RunToEnd(secondRun);

    EXPECT_EQ(builds["Environment_Test"], 1);
    EXPECT_EQ(builds["Level_T0"], 1);
    // The test scene, the environment and one level: a scene opened twice would make this 4 or
    // more.
    EXPECT_EQ(OpenScenes(), 3);
    EXPECT_EQ(levelsManager->NumberOfTimesLevelWasLoaded(), 2);
    Strings journal = TakeJournal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LevelLoaded"), 2);
}

INSTANTIATE_TEST_SUITE_P(OneAfterTheOther, LoadingLevelTwiceTest, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(StartedInTheSameFrame, LoadingLevelTwiceTest, ::testing::Values(true));

TEST_F(LoadingLevelTest, AReloadClosesThePreviousScenesAndOpensTheLevelCurrentWhenItWasBuilt) {
    LoadingLevel firstLoad(true);
    RunToEnd(runner->Run(firstLoad));
    // The Ref turns false once its object is destroyed, so it can be tested after the reload, when
    // a plain pointer would dangle.
    Engine::Ref<RecordingLevel> oldLevel =
        runtime.Scenes().GetActiveScene().Root(0).GetComponent<RecordingLevel>();
    ASSERT_TRUE(oldLevel);

    // The order matters: `stale` is built while Level_T0 is current, `reload` after the unlock has
    // made Level_T1 current. Each keeps the level it saw when it was built.
    LoadingLevel stale(false);
    levelsManager->UnlockNextLevel();
    LoadingLevel reload(false);
    TakeJournal();
    RunToEnd(runner->Run(reload));

    EXPECT_EQ(TakeJournal(),
              (Strings{"Build Environment_Test", "Build Level_T1", "Init Level_T1 with 0", "LevelLoaded"}));
    EXPECT_FALSE(oldLevel) << "the previous level died with its scene";
    EXPECT_EQ(runtime.Scenes().GetSceneByName("Level_T0"), nullptr);
    EXPECT_EQ(OpenScenes(), 3);
    EXPECT_EQ(levelsManager->NumberOfTimesLevelWasLoaded(), 2);

    // Level_T1 is current and open by now, yet this load goes back to Level_T0.
    RunToEnd(runner->Run(stale));
    EXPECT_EQ(ActiveName(), "Level_T0") << "a load keeps the level data of its construction";
}

TEST_F(LoadingLevelTest, ALevelSceneWithoutALevelIsAnErrorAndTheLoadEndsWithoutAnnouncingIt) {
    // The entry has to be replaced before the load is built, because a load takes its level data
    // in its constructor.
    levels.Tutorial[0] = SceneLevel(BareLevelIndex, EnvironmentIndex);
    Engine::LogCapture log;
    TakeJournal();

    LoadingLevel loading(true);
    RunToEnd(runner->Run(loading));

    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "'Level_Bare' has no root object carrying a LevelBase"));
    EXPECT_EQ(TakeJournal(), (Strings{"Build Environment_Test", "Build Level_Bare"})) << "no LevelLoaded";
    // The scene is opened and made active before its level is looked for, so both names have
    // already changed when the error comes.
    EXPECT_EQ(ActiveName(), "Level_Bare");
    EXPECT_EQ(levelsManager->CurrentSceneName(), "Level_Bare");
}

TEST_F(LoadingLevelTest, ALevelSceneMissingFromTheBuildIsAnErrorAndTheLoadEnds) {
    // No scene has index 999. The environment is opened first and still gets built, which is why
    // the journal below holds that single entry.
    levels.Tutorial[0] = SceneLevel(999, EnvironmentIndex);
    Engine::LogCapture log;
    TakeJournal();

    LoadingLevel loading(true);
    RunToEnd(runner->Run(loading));

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "build index 999 is not open"));
    EXPECT_EQ(TakeJournal(), (Strings{"Build Environment_Test"}));
    EXPECT_EQ(levelsManager->NumberOfTimesLevelWasLoaded(), 0);
}

TEST_F(LoadingLevelTest, CleanUpClosesTheLevelScenesOnlyAndSkipsAMissingOne) {
    // Opens a level scene and no environment, so CleanUp has one scene to close and one to pass
    // over.
    runtime.Scenes().LoadSceneNow("Level_M0", Engine::LoadSceneMode::Additive);
    LoadingLevel loading(true);
    RunToEnd(runner->StartCoroutine(loading.CleanUp()));

    EXPECT_EQ(OpenScenes(), 1);
    EXPECT_EQ(&runtime.Scenes().GetSceneAt(0), scene);
}

class LoadingLevelWithoutContextTest : public LevelLoadingFixture {};

TEST_F(LoadingLevelWithoutContextTest, BuildingOneIsABrokenContractAndItsLoadDoesNothing) {
    // The context is there, but the entry point has not initialised it.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    TakeJournal();

    // The constructor breaks its contract here. With the abort suspended it logs the error and
    // returns, so the test can go on to run the unusable load.
    LoadingLevel loading(true);
    Engine::RoutineHandle handle = runner->Run(loading);
    // Gives a load that had started by mistake the time to open or announce something.
    Frames(2);

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "built before the game context"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(TakeJournal().empty()) << "nothing loaded, nothing announced";
    EXPECT_EQ(OpenScenes(), 1);
}

} // namespace
} // namespace RampartTests
