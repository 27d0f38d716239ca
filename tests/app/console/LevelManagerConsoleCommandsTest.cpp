/*
 * Exercises the main.levels commands against the level manager's static state and the saved level
 * position. The first fixture has five unnamed levels and no manager in the scene, which suits
 * reading, writing and refusing positions; the second has named levels and a manager, so that
 * loading by name can complete. Positions run through the tutorial levels first and on into the
 * main ones. As the level manager's state outlives a test, both fixtures reset it before and
 * after, while their own in-memory preferences are installed.
 */
#include "app/console/LevelManagerConsoleCommands.h"

#include "app/console/Console.h"
#include "app/levels/LevelsConfig.h"
#include "app/levels/SceneLevelData.h"
#include "app/saving/SaveSystem.h"
#include "app/template/LevelManager.h"
#include "engine/objects/SceneObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Rampart::App::Console {
namespace {

using Template::LevelManager;

// Two tutorial and three main levels, no level manager in any scene.
class LevelManagerConsoleCommandsTest : public ::testing::Test {
protected:
    // The preferences members are initialised before this body, so the reset and all that follows
    // already work on the in-memory store.
    LevelManagerConsoleCommandsTest() {
        LevelManager::ResetForTests();
        Levels::LevelsConfig::RegisterLevelDataKinds();
        auto config = std::make_shared<Levels::LevelsConfig>();
        for (int index = 0; index < 2; ++index) {
            config->Tutorial.push_back(std::make_shared<Levels::SceneLevelData>());
        }
        for (int index = 0; index < 3; ++index) {
            config->Main.push_back(std::make_shared<Levels::SceneLevelData>());
        }
        LevelManager::UseConfig(config);
        LevelManagerConsoleCommands::Register(commands);
    }
    // Runs before the members are destroyed, so the reset still finds the fixture's preferences
    // installed.
    ~LevelManagerConsoleCommandsTest() override { LevelManager::ResetForTests(); }

    // The scoped preferences refer to this store, so it has to be declared first and destroyed
    // after them.
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    CommandTable commands;
    Console console{commands};
};

TEST_F(LevelManagerConsoleCommandsTest, IndexReadsAndWritesTheSavedPosition) {
    EXPECT_EQ(console.Execute("main.levels.index").Lines, std::vector<std::string>{"0"});

    // 4 is the last valid position: two tutorial levels take 0 and 1, three main levels take 2 to
    // 4.
    CommandResult written = console.Execute("main.levels.index 4");

    EXPECT_TRUE(written.Succeeded) << written.Error;
    EXPECT_EQ(LevelManager::LevelIndex(), 4);
}

TEST_F(LevelManagerConsoleCommandsTest, PositionsOutsideTheLevelListsAreRefusedAndChangeNothing) {
    // Starting from 1 rather than the default 0 lets a refused command that resets the position be
    // noticed. The lines below include both neighbours of the valid range 0 to 4 and a number that
    // fits an int but names no level.
    LevelManager::SetLevelIndex(1);
    for (const char* line : {"main.levels.index -1", "main.levels.index 5", "main.levels.index 2147483647",
                             "main.levels.index two", "main.levels.load -1", "main.levels.load 5"}) {
        CommandResult result = console.Execute(line);
        EXPECT_FALSE(result.Succeeded) << line;
        EXPECT_EQ(LevelManager::LevelIndex(), 1) << line;
    }
    EXPECT_EQ(console.Execute("main.levels.index 5").Error,
              "main.levels.index: there is no level at position 5; positions run from 0 to 4");
}

TEST_F(LevelManagerConsoleCommandsTest, LevelLoadsWithoutALevelManagerAreRefusedBeforeAnythingChanges) {
    // Position 3 exists, so the missing manager is the only reason to refuse. The saved position
    // must not move either, or a failed load would decide which level comes up next.
    LevelManager::SetLevelIndex(1);
    for (const char* line :
         {"main.levels.load 3", "main.levels.load.next", "main.levels.load.preview", "main.levels.restart"}) {
        CommandResult result = console.Execute(line);
        EXPECT_FALSE(result.Succeeded) << line;
        EXPECT_NE(result.Error.find("no level manager is loaded"), std::string::npos) << result.Error;
        EXPECT_EQ(LevelManager::LevelIndex(), 1) << line;
        EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0) << line;
    }
}

TEST_F(LevelManagerConsoleCommandsTest, LoadByNameFindsNoUnnamedLevel) {
    // No manager is loaded here either, yet the error is about the name: the name is resolved
    // before the manager is asked for.
    CommandResult result = console.Execute("main.levels.load Level_2");

    EXPECT_FALSE(result.Succeeded);
    EXPECT_EQ(result.Error, "main.levels.load: level with the name is not exist");
}

TEST_F(LevelManagerConsoleCommandsTest, PrintAllNumbersMainLevelsAfterTheTutorial) {
    CommandResult result = console.Execute("main.levels.printall");

    ASSERT_TRUE(result.Succeeded) << result.Error;
    // A main level's position is its index plus the number of tutorial levels, so the first one is
    // 0 + 2 = 2. Levels without a name are listed by their kind.
    EXPECT_EQ(result.Lines, (std::vector<std::string>{"tutorials:", "0 : SceneLevelData",
                                                      "1 : SceneLevelData", "mains:", "2 : SceneLevelData",
                                                      "3 : SceneLevelData", "4 : SceneLevelData"}));
}

// The position must be on the file before the console shows it: a store that refuses
// the write fails the command with the store's reason, and prints nothing.
TEST_F(LevelManagerConsoleCommandsTest, APositionTheStoreRefusesFailsTheCommandWithTheReason) {
    // A file is needed because the lock arises between two stores open on the same database.
    // Declared first, the directory outlives both stores, which are destroyed in reverse order.
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / Engine::PrefsStore::FileName;
    std::unique_ptr<Engine::PrefsStore> refusing = Engine::PrefsStore::TryOpen(file);
    std::unique_ptr<Engine::PrefsStore> otherWriter = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(refusing, nullptr);
    ASSERT_NE(otherWriter, nullptr);
    otherWriter->SetInt("Held", 1); // holds the write lock until it saves
    // The fixture's in-memory preferences must make way before the store on file is installed in
    // their place.
    Engine::PlayerPrefs::Uninstall();
    Engine::ScopedPlayerPrefs installed{*refusing};

    // Position 3 is valid, so the refusal can come from the store alone.
    CommandResult refused = console.Execute("main.levels.index 3");

    EXPECT_FALSE(refused.Succeeded);
    EXPECT_EQ(refused.Lines, std::vector<std::string>{});
    EXPECT_EQ(
        refused.Error,
        "main.levels.index: the level position 3 holds for this run only: it was not saved (database is "
        "locked)");

    // Saving ends the other writer's hold on the lock, and the same command then goes through.
    ASSERT_TRUE(otherWriter->Save());
    CommandResult saved = console.Execute("main.levels.index 3");
    EXPECT_TRUE(saved.Succeeded) << saved.Error;
    EXPECT_EQ(saved.Lines, std::vector<std::string>{"3"});
    // Read through the other store, which sees the value only if it reached the database and was
    // not just kept in the first store's memory.
    EXPECT_EQ(otherWriter->GetInt(std::string(LevelManager::LevelIndexKey)), 3) << "committed at once";
}

std::shared_ptr<Levels::LevelDataBase> Named(const std::string& name) {
    auto level = std::make_shared<Levels::SceneLevelData>();
    level->Name = name;
    return level;
}

// Named levels, two of them alike and one left unnamed as older configurations are, with
// a level manager in the scene so that a load goes through.
class LevelManagerConsoleNamesTest : public RampartTests::EngineFixture {
protected:
    // The positions come out as Intro 0, the unnamed level 1, Harbour 2, Bridge 3 and the second
    // Harbour 4. The configuration is in use before the manager is added to the scene.
    LevelManagerConsoleNamesTest() {
        Saving::SaveSystem::ResetForTests();
        LevelManager::ResetForTests();
        Levels::LevelsConfig::RegisterLevelDataKinds();
        auto levels = std::make_shared<Levels::LevelsConfig>();
        levels->Tutorial = {Named("Intro"), Named("")};
        levels->Main = {Named("Harbour"), Named("Bridge"), Named("Harbour")};
        config = levels;
        LevelManager::UseConfig(levels);
        Engine::SceneObject::Create("Levels").AddComponent<LevelManager>();
        LevelManagerConsoleCommands::Register(commands);
    }
    // As in the other fixture, both resets happen while the preferences are still installed.
    ~LevelManagerConsoleNamesTest() override {
        LevelManager::ResetForTests();
        Saving::SaveSystem::ResetForTests();
    }

    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    Engine::Services::ScopedVersionCode version{1};
    // The same object the level manager uses, kept so that tests can compare the current level
    // with the configured one by identity.
    std::shared_ptr<const Levels::LevelsConfig> config;
    CommandTable commands;
    Console console{commands};
};

TEST_F(LevelManagerConsoleNamesTest, PrintAllShowsEachLevelsAssetNameAndTheKindOfAnUnnamedOne) {
    CommandResult result = console.Execute("main.levels.printall");

    ASSERT_TRUE(result.Succeeded) << result.Error;
    // Levels that share a name keep separate entries, so the second Harbour can still be reached
    // by its position, 4.
    EXPECT_EQ(result.Lines, (std::vector<std::string>{"tutorials:", "0 : Intro", "1 : SceneLevelData", "mains:",
                                                      "2 : Harbour", "3 : Bridge", "4 : Harbour"}));
}

// Pairs the name as typed with the position the load must end on.
struct LoadByNameCase {
    const char* Name;
    int Position;
};

// Adds a parameter to the named-levels fixture, so the parameterised test gets the same levels and
// manager as the plain ones.
class LevelManagerConsoleLoadByNameTest : public LevelManagerConsoleNamesTest,
                                          public ::testing::WithParamInterface<LoadByNameCase> {};

TEST_P(LevelManagerConsoleLoadByNameTest, RestartsOnTheFirstLevelOfThatName) {
    const LoadByNameCase& c = GetParam();

    CommandResult result = console.Execute(std::string("main.levels.load ") + c.Name);

    ASSERT_TRUE(result.Succeeded) << result.Error;
    EXPECT_EQ(LevelManager::LevelIndex(), c.Position);
    // The pointers are compared, not the names: for Harbour this tells the level at 2 from its
    // namesake at 4.
    EXPECT_EQ(LevelManager::CurrentLevelData(), config->GetLevel(c.Position)) << "the level was generated";
}

// Harbour expects 2, the first of its two positions. The unnamed level answers to the kind that
// the listing shows for it.
INSTANTIATE_TEST_SUITE_P(Names, LevelManagerConsoleLoadByNameTest,
                         ::testing::Values(LoadByNameCase{"Intro", 0}, LoadByNameCase{"Bridge", 3},
                                           LoadByNameCase{"Harbour", 2}, LoadByNameCase{"SceneLevelData", 1}),
                         [](const ::testing::TestParamInfo<LoadByNameCase>& testInfo) {
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // name and needs each to be unique, so a level name with a space
                             // could not be used here as it is.
                             return std::string(testInfo.param.Name);
                         });

TEST_F(LevelManagerConsoleNamesTest, ANameNoLevelGoesByIsAnErrorAndChangesNothing) {
    LevelManager::SetLevelIndex(3);
    // Names match exactly: case counts, and no part of a name is enough.
    for (const char* name : {"Lighthouse", "harbour", "Harbour ", "Harb"}) {
        // The quotes keep the trailing space of "Harbour " inside the argument; without them it
        // would be dropped and the name would match.
        CommandResult result = console.Execute(std::string("main.levels.load \"") + name + "\"");

        EXPECT_FALSE(result.Succeeded) << name;
        EXPECT_EQ(result.Error, "main.levels.load: level with the name is not exist") << name;
        EXPECT_EQ(LevelManager::LevelIndex(), 3) << name;
        // Still null, so no level was generated on the way to the error.
        EXPECT_EQ(LevelManager::CurrentLevelData(), nullptr) << name;
    }
}

} // namespace
} // namespace Rampart::App::Console
