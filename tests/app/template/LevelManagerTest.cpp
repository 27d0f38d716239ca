// The template level manager: unlocking with the wrap to the first main level,
// replays, the order of clean-up, generation and the loaded event, extensions moving
// from one level to the next, and refused positions.

#include "app/template/LevelManager.h"

#include "app/levels/LevelsConfig.h"
#include "app/saving/SaveSystem.h"
#include "app/template/LevelExtensions.h"
#include "app/template/LevelGenerator.h"
#include "app/template/TemplateLevelData.h"
#include "app/template/TemplateRecords.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AppInfo.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Levels::AdditionData;
using Rampart::App::Levels::ILevelExtensionData;
using Rampart::App::Levels::LevelDataBase;
using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Saving::SaveSystem;
using Rampart::App::Template::BlueprintLevelData;
using Rampart::App::Template::LevelGenerator;
using Rampart::App::Template::LevelManager;
using Rampart::App::Template::RunnerLevelData;

// Exercises the static level manager with a configuration of two tutorial and three main levels,
// so positions 0 and 1 are tutorial and 2 to 4 are main. Generators and extensions that only take
// notes append to one shared list of calls, and the tests compare that list whole, which checks
// the order of the steps as well as their presence. The manager, the save system and this list all
// outlive a single test, so the fixture resets them before it sets up its own configuration and
// scene objects. The last test needs none of this and reads a configuration straight from JSON
// text.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Notes when it is applied and cleared. The label tells apart the extensions of two levels, so a
// test can see the old one cleared before the new one is applied.
class NoteExtension final : public ILevelExtensionData {
public:
    std::string Label;
    explicit NoteExtension(std::string label) : Label(std::move(label)) {}
    void Apply() override { Calls().push_back("apply " + Label); }
    void Clear() override { Calls().push_back("clear " + Label); }
};

// Notes generation and clean-up under its label. It is bound to RunnerLevelData, which is what
// makes level data of another kind a refusal.
class NoteGenerator final : public LevelGenerator<RunnerLevelData> {
public:
    std::string Label = "gen";

protected:
    void OnGenerated(RunnerLevelData&) override { Calls().push_back(Label + " generated"); }
    void OnCleanUp() override { Calls().push_back(Label + " cleaned"); }
};

// Makes a new level object on each call, so comparing pointers is enough to tell which level is
// current. An empty extension name leaves AdditionsData empty rather than adding an extension with
// an empty label.
std::shared_ptr<LevelDataBase> Runner(const std::string& extension = "") {
    auto level = std::make_shared<RunnerLevelData>();
    if (!extension.empty()) {
        level->AdditionsData.push_back(AdditionData{std::make_shared<NoteExtension>(extension)});
    }
    return level;
}

// Gives each test a manager with two generators, in-memory preferences and the levels described
// above.
class LevelManagerTest : public EngineFixture {
protected:
    // The members below are initialised before this body runs, so the resets already work with the
    // in-memory preferences.
    LevelManagerTest() {
        SaveSystem::ResetForTests();
        LevelManager::ResetForTests();
        Calls().clear();
        auto config = std::make_shared<LevelsConfig>();
        config->Tutorial = {Runner(), Runner()};
        config->Main = {Runner(), Runner(), Runner()};
        // Shares the very level objects handed to the manager, so tests can compare
        // CurrentLevelData with an entry of the configuration by pointer.
        _config = config;
        LevelManager::UseConfig(config);
        auto& object = Engine::SceneObject::Create("Levels");
        manager = &object.AddComponent<LevelManager>();
        first = &object.AddComponent<NoteGenerator>();
        first->Label = "first";
        second = &object.AddComponent<NoteGenerator>();
        second->Label = "second";
        // The order here is the order in which the generators are expected to run: "first" before
        // "second" for clean-up and for generation.
        manager->Generators = {Engine::Ref<NoteGenerator>(*first), Engine::Ref<NoteGenerator>(*second)};
    }
    // A destructor body runs before the members are destroyed, so the static state is reset while
    // the preferences are still in place.
    ~LevelManagerTest() override {
        LevelManager::ResetForTests();
        SaveSystem::ResetForTests();
    }

    // Must stay above _prefs, which is initialised from it. Members are destroyed in reverse, so
    // the store also outlives the scope that refers to it.
    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{1};
    std::shared_ptr<const LevelsConfig> _config;
    // Plain pointers to components of the "Levels" object; the fixture does not own them.
    LevelManager* manager = nullptr;
    NoteGenerator* first = nullptr;
    NoteGenerator* second = nullptr;
};

// Position 4 is the last of the five. Unlocking steps to 5, finds no level there and wraps to 2,
// skipping the tutorial levels at 0 and 1. The last opened index does not wrap and goes on from 9
// to 10.
TEST_F(LevelManagerTest, UnlockingPastTheLastMainLevelWrapsToTheFirstMainLevel) {
    LevelManager::SetLevelIndex(4);
    SaveSystem::Save(LevelManager::RealLevelIndexKey, 9);
    std::vector<int> changes;
    const int id = LevelManager::LevelIndexChanged.Subscribe([&](int index) { changes.push_back(index); });
    LevelManager::UnlockNextLevel();
    // The listener holds a reference to the local list, so it has to be removed before the test
    // ends.
    LevelManager::LevelIndexChanged.Unsubscribe(id);
    // Listeners hear both steps, first the position past the end and then the wrapped one. Code
    // that reacts to this event must cope with an index that names no level.
    EXPECT_EQ(changes, (std::vector<int>{5, 2}));
    EXPECT_EQ(LevelManager::LevelIndex(), 2);
    // The fallback of 0 differs from the expected 2, so a position that was not saved would show
    // here.
    EXPECT_EQ(SaveSystem::Load(LevelManager::LevelIndexKey, 0), 2);
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 10);
}

// Level 1 lies before the last opened level 3, so NextLevel just moves to 2 and leaves both saved
// positions at 3. Once the current level is 3 itself, the same call unlocks and loads 4.
TEST_F(LevelManagerTest, NextLevelWhileReplayingLoadsTheNextLevelWithoutUnlocking) {
    SaveSystem::Save(LevelManager::RealLevelIndexKey, 3);
    LevelManager::SetLevelIndex(3);
    LevelManager::SetCurrentLevelIndex(1);
    LevelManager::NextLevel();
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 2);
    EXPECT_EQ(LevelManager::CurrentLevelData(), _config->Main[0]) << "position 2 is the first main level";
    EXPECT_EQ(LevelManager::LevelIndex(), 3);
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 3);

    LevelManager::SetCurrentLevelIndex(3);
    LevelManager::NextLevel();
    EXPECT_EQ(LevelManager::LevelIndex(), 4) << "on the last opened level the next one is unlocked";
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 4);
    // Two tutorial levels come first, so position 4 is entry 4 - 2 = 2 of Main.
    EXPECT_EQ(LevelManager::CurrentLevelData(), _config->Main[2]);
}

// The first generation has nothing to clean up. In the second, every generator cleans up before
// any of them generates.
TEST_F(LevelManagerTest, OnlyLaterGenerationsCleanUpAndListenersSeeThePreviousLevel) {
    std::vector<std::shared_ptr<LevelDataBase>> seen;
    const int id =
        LevelManager::LevelLoaded.Subscribe([&] { seen.push_back(LevelManager::CurrentLevelData()); });
    auto one = Runner();
    auto two = Runner();
    LevelManager::Generate(one);
    LevelManager::Generate(two);
    LevelManager::LevelLoaded.Unsubscribe(id);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first generated", "second generated", "first cleaned",
                                                 "second cleaned", "first generated", "second generated"}));
    // LevelLoaded is raised before the current level is replaced: the first event sees no level
    // and the second still sees the first level. A listener that needs the new level cannot get it
    // from CurrentLevelData at that point.
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<LevelDataBase>>{nullptr, one}));
    EXPECT_EQ(LevelManager::CurrentLevelData(), two);
}

// The old extension is cleared only after the new level has been generated, and directly before
// the new extension is applied.
TEST_F(LevelManagerTest, ExtensionsOfTheOldLevelAreClearedAfterTheNewLevelIsBuilt) {
    // One generator is enough here and keeps the expected list short.
    manager->Generators = {Engine::Ref<NoteGenerator>(*first)};
    LevelManager::Generate(Runner("old"));
    // Drops the calls of the first generation, so the comparison below covers the change of level
    // alone.
    Calls().clear();
    LevelManager::Generate(Runner("new"));
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"first cleaned", "first generated", "clear old", "apply new"}));
    Calls().clear();
    LevelManager::Generate(Runner());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first cleaned", "first generated", "clear new"}))
        << "a level without extensions applies none";
}

// Both generators take RunnerLevelData, so the first one already throws on a blueprint level. The
// exception leaves Generate before anything is noted and before the level becomes current.
TEST_F(LevelManagerTest, LevelDataOfAnotherKindIsRefusedByItsGenerator) {
    auto blueprint = std::make_shared<BlueprintLevelData>();
    try {
        LevelManager::Generate(blueprint);
        ADD_FAILURE() << "expected a refusal";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "этот уровень имеет другой тип");
    }
    EXPECT_EQ(Calls(), std::vector<std::string>{}) << "the generators after it do not run";
    EXPECT_EQ(LevelManager::CurrentLevelData(), nullptr);
}

// Two kinds of refusal: stepping back from position 0 throws, while the setters log an error and
// keep the old value.
TEST_F(LevelManagerTest, NegativePositionsAreRefusedAndNothingMoves) {
    LevelManager::Restart();
    ASSERT_EQ(LevelManager::CurrentLevelIndex(), 0);
    const auto current = LevelManager::CurrentLevelData();
    // Restart has generated a level; its calls must not count against the refused step.
    Calls().clear();
    EXPECT_THROW(LevelManager::LoadPreviewLevel(), std::domain_error);
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0);
    EXPECT_EQ(LevelManager::CurrentLevelData(), current);
    EXPECT_EQ(Calls(), std::vector<std::string>{});

    // Has to be in scope before the setters get negative values, so that the refusals end as log
    // entries the test can count.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    LevelManager::SetLevelIndex(-1);
    LevelManager::SetLastOpenedLevelIndex(-4);
    EXPECT_EQ(LevelManager::LevelIndex(), 0);
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 0);
    // One error for each of the two refused setters.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

// Writing through SaveSystem goes past the checks of the setters, as a damaged save would. The
// negative value is taken as 0 on reading, so Restart loads the first tutorial level.
TEST_F(LevelManagerTest, ASavedNegativePositionReadsAsTheFirstLevel) {
    SaveSystem::Save(LevelManager::LevelIndexKey, -3);
    SaveSystem::Save(LevelManager::RealLevelIndexKey, -3);
    Engine::LogCapture log;
    EXPECT_NO_THROW(LevelManager::Restart());
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0);
    EXPECT_EQ(LevelManager::CurrentLevelData(), _config->Tutorial[0]);
}

// Reads levels and extensions whose concrete type is named by "$type" in the text, and checks each
// through a cast to that type.
TEST(TemplateRecordsTest, TemplateLevelsAndExtensionsReadFromTheLevelsConfiguration) {
    Rampart::App::Template::RegisterTemplateRecords();
    // The second call is deliberate: registering again must not disturb the reading below.
    Rampart::App::Template::RegisterTemplateRecords();
    const std::string text = R"({"Main": [
        {"$type": "BlueprintLevelData", "AdditionsData": [
            {"ExtensionData": {"$type": "Fog", "IsEnable": true, "StartDistance": 5, "EndDistance": 40}},
            {"ExtensionData": {"$type": "Skybox", "Material": "Materials/Sky"}},
            {"ExtensionData": {"$type": "Background", "Blueprint": "Hills"}}],
         "Blueprint": "Level1"},
        {"$type": "LegacyRunnerLevelData", "distance": 80, "LevelElements": {"randomOrder": false}},
        {"$type": "RunnerLevelData"}]})";
    const auto config = Engine::Json::Parse<LevelsConfig>(text, "Configs/LevelsConfig.json");
    // Stops the test here if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(config.Main.size(), 3u);
    auto* blueprint = dynamic_cast<BlueprintLevelData*>(config.Main[0].get());
    ASSERT_NE(blueprint, nullptr);
    EXPECT_EQ(blueprint->Blueprint, "Level1");
    ASSERT_EQ(blueprint->AdditionsData.size(), 3u);
    auto* fog = dynamic_cast<Rampart::App::Template::Fog*>(blueprint->AdditionsData[0].ExtensionData.get());
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->IsEnable);
    // The text holds the whole number 40, which has to read into a float field.
    EXPECT_EQ(fog->EndDistance, 40.0f);
    auto* runner = dynamic_cast<Rampart::App::Template::LegacyRunnerLevelData*>(config.Main[1].get());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->distance, 80.0f);
    EXPECT_FALSE(runner->LevelElements.randomOrder);
    EXPECT_NE(dynamic_cast<RunnerLevelData*>(config.Main[2].get()), nullptr);
}

} // namespace
} // namespace RampartTests
