// The root configuration: the shipped asset, the values a new record carries, and the
// save-wipe switch that the saves-version check takes from it.

#include "app/config/GameConfig.h"

#include "app/saving/SaveSystem.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/resources/Resources.h"
#include "engine/services/AppInfo.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Config::GameConfig;
using Rampart::App::Saving::SaveSystem;

// A fresh read of the shipped file, not the run's cache.
GameConfig LoadShipped() {
    const std::filesystem::path previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot({});
    std::optional<GameConfig> shipped = Engine::Resources::LoadJson<GameConfig>("Configs/GameConfig");
    Engine::Resources::SetRoot(previousRoot);
    if (!shipped) {
        ADD_FAILURE() << "Configs/GameConfig.json is not shipped";
        return GameConfig{};
    }
    return *shipped;
}

// A building reward of the map's settings.
std::shared_ptr<Corvane::Rampart::Core::ProgressionMap::IBuildingReward> MapIncome(int type, int perMinute) {
    auto reward = std::make_shared<Corvane::Rampart::Core::ProgressionMap::CurrencyReward>();
    reward->Type = static_cast<Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType>(type);
    reward->AmountPerMinute = perMinute;
    return reward;
}

TEST(GameConfigTest, TheShippedAssetKeepsTheSavesAndHoldsEveryRecordAtItsDefaultsOrItsContent) {
    const GameConfig shipped = LoadShipped();
    EXPECT_FALSE(shipped.ClearSaves);
    // Field for field, in declaration order: a shipped value that drifted from the
    // record's default, or a record field the file does not mention, shows here. The
    // buff crates' drops, the permanent upgrades' slots, the opening cut scene's pace and
    // the map's building prices and rewards and its first visit are content.
    GameConfig expected;
    expected.BuffsSettings.TimesForSpawnBooster = {12, 20, 25};
    expected.BuffsSettings.DroppingBuffs = {"Buffs/LvlUp1", "Buffs/SpeedUp2", "Buffs/MoreTimeDamage"};
    expected.UpgradeSettings.UpgradeSlots = {{"Sprites/Buffs/DamageUp", "Damage", "Buffs/UpgradeDamage", 10},
                                             {"Sprites/Buffs/HpUp", "Armor", "Buffs/UpgradeArmor", 15}};
    expected.CutSceneSettings.CutSceneSpeed = 0.05f;
    expected.CutSceneSettings.CutSceneTimeScale = 0.25f;
    expected.CutSceneSettings.CutSceneDelay = 0.75f;
    expected.MapSettings.PricePresets = {{"Money", 150, 100}, {"Gems", 5, 5}};
    expected.MapSettings.StartingToOpenMap = 4;
    auto buff = std::make_shared<Corvane::Rampart::Core::ProgressionMap::BuffReward>();
    buff->Buff = "Buffs/LvlUp1";
    expected.MapSettings.BuildingRewardPresets = {MapIncome(0, 12), MapIncome(0, 20), buff,
                                                  MapIncome(0, 30), MapIncome(1, 1),  MapIncome(0, 45)};
    const nlohmann::ordered_json defaults = Engine::Json::ToValue(expected);
    EXPECT_EQ(Engine::Json::ToValue(shipped), defaults);

    std::ifstream file(Engine::Resources::Root() / "Configs/GameConfig.json");
    const nlohmann::ordered_json written = Engine::Json::ParseValue(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
        "GameConfig.json");
    EXPECT_EQ(written, defaults) << "the file lists every field, so an editor sees them all";
}

TEST(GameConfigTest, ANewRecordCarriesTheDefaultsThatTheFeaturesExpect) {
    const GameConfig config;
    EXPECT_EQ(config.BuffsSettings.BeginDropLevel, 3);
    EXPECT_EQ(config.LootBoxSettings.SlotCount, 4);
    EXPECT_EQ(config.LootBoxSettings.DropLevelStep, 3);
    EXPECT_EQ(config.UpgradeSettings.TargetLevelOnDuplicateModule, 3);
    EXPECT_EQ(config.TtkSettings.MinTtk, 15);
    EXPECT_EQ(config.TtkSettings.MaxTtk, 30);
    EXPECT_FLOAT_EQ(config.TtkSettings.HpMultDecreaseStep, 0.02f);
    EXPECT_FLOAT_EQ(config.CutSceneSettings.HPPercentForEndCutScene, 90.0f);
    EXPECT_EQ(config.TutorialSettings.NeedClickForShowArrow, 1);
    EXPECT_EQ(config.TutorialSettings.KeyCursorHand, Engine::KeyCode::None);
    EXPECT_EQ(config.MapSettings.InactiveTimeForShowReward, 30);
    EXPECT_EQ(config.MapSettings.StartingToOpenMap, 6);
    EXPECT_EQ(config.MapSettings.OpenInterval, 5);
    EXPECT_EQ(config.MapSettings.OfflineEarnMultiplier, 2);
}

// A resource folder of the test's own, and a store with saves from an older build.
class ClearSavesTest : public ::testing::Test {
protected:
    ClearSavesTest() {
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_folder.Path());
        SaveSystem::ResetForTests();
        Engine::PlayerPrefs::SetInt("SavesVersion", 4);
        Engine::PlayerPrefs::SetInt("COMPLETED_LEVELS", 7);
    }
    ~ClearSavesTest() override {
        SaveSystem::ResetForTests();
        Engine::Resources::SetRoot(_previousRoot);
    }

    void WriteGameConfig(const std::string& text) {
        const std::filesystem::path file = _folder.Path() / "Configs" / "GameConfig.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    Engine::Testing::TempDirectory _folder;
    std::filesystem::path _previousRoot;
    std::unique_ptr<Engine::PrefsStore> _store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs _prefs{*_store};
    Engine::Services::ScopedVersionCode _version{5};
};

struct ClearSavesCase {
    const char* Name;
    std::optional<std::string> File; // empty: no asset at all
    bool Wiped;
    bool LogsError;
};

class ClearSavesTableTest : public ClearSavesTest, public ::testing::WithParamInterface<ClearSavesCase> {};

// Only an asset that says so wipes: a missing or damaged one must not cost the saves.
TEST_P(ClearSavesTableTest, TheVersionCheckWipesOnlyWhenTheAssetAsksForIt) {
    const ClearSavesCase& c = GetParam();
    if (c.File) {
        WriteGameConfig(*c.File);
    }
    Engine::LogCapture log;
    EXPECT_EQ(GameConfig::ReadClearSaves(), c.Wiped);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "Configs/GameConfig"), c.LogsError);

    // The first read of the facade runs the check with the asset's switch.
    EXPECT_EQ(SaveSystem::Load<int>("COMPLETED_LEVELS", 0), c.Wiped ? 0 : 7);
    EXPECT_EQ(log.Contains(Engine::LogLevel::Info, "SAVES CLEAR"), c.Wiped);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavesVersion", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, ClearSavesTableTest,
    ::testing::Values(ClearSavesCase{"On", R"({"ClearSaves": true})", true, false},
                      ClearSavesCase{"Off", R"({"ClearSaves": false})", false, false},
                      ClearSavesCase{"NotMentioned", R"({"MapSettings": {"OpenInterval": 2}})", false, false},
                      ClearSavesCase{"Missing", std::nullopt, false, true},
                      ClearSavesCase{"NotJson", R"({"ClearSaves": tru)", false, true},
                      ClearSavesCase{"WrongType", R"({"ClearSaves": "yes"})", false, true},
                      ClearSavesCase{"BrokenElsewhere",
                                     R"({"ClearSaves": true, "TtkSettings": {"MinTtk": 1.5}})", false, true}),
    [](const ::testing::TestParamInfo<ClearSavesCase>& param) { return std::string(param.param.Name); });

TEST_F(ClearSavesTest, ASwitchSetInCodeOverridesTheAsset) {
    WriteGameConfig(R"({"ClearSaves": true})");
    SaveSystem::Settings().ClearSaves = false;
    EXPECT_EQ(SaveSystem::Load<int>("COMPLETED_LEVELS", 0), 7);
}

} // namespace
} // namespace RampartTests
