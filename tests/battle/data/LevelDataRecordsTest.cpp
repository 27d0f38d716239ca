// The tower game's level data records as the levels configuration holds them.

#include "app/levels/LevelsConfig.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/data/LevelTutorOnStartFightData.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Data::LevelExtensionData;
using Corvane::Rampart::Core::Data::LevelTutorOnStartFightData;
using Corvane::Rampart::Core::Levels::WinConditions::FightMode;
using Rampart::App::Levels::LevelsConfig;

TEST(LevelDataRecordsTest, ALevelsFightDataAndPreFightPopupReadAsTheirOwnKindsAndWriteBack) {
    // The "$type" entry selects the record class. Both additions sit behind the same ExtensionData
    // field, so reading them as one common kind would lose the fields that belong to only one of
    // them.
    const std::string text = R"({"Main": [{"$type": "SceneLevelData", "BuildIndex": 6, "EnvironmentScene": 3,
        "AdditionsData": [
            {"ExtensionData": {"$type": "LevelExtensionData",
                "FightSettings": {"FightMode": 1, "Time": 45.5, "DelayBetweenWaves": 2.0,
                                  "Waves": [{"Count": 3}],
                                  "CameraSettings": {"CameraDistance": 18.0, "Offset": {"x": 1.0, "y": 2.0, "z": 3.0}}},
                "RewardData": {"Money": 250}}},
            {"ExtensionData": {"$type": "LevelTutorOnStartFightData", "EventPopup": 7, "TargetStage": 2}}]}]})";

    const auto config = Engine::Json::Parse<LevelsConfig>(text, "Configs/LevelsConfig.json");

    const auto& slots = config.Main[0]->AdditionsData;
    ASSERT_EQ(slots.size(), 2u);
    // The cast gives null if the reader built another kind, and the assertion below then stops the
    // test before the pointer is used.
    auto* fight = dynamic_cast<const LevelExtensionData*>(slots[0].ExtensionData.get());
    ASSERT_NE(fight, nullptr);
    // Enums are stored as numbers: 1 reads as MoneyTower here, and further down popup 7 reads as
    // OpenViewPopup and stage 2 as Fight. Renumbering an enum would change what existing level
    // files mean.
    EXPECT_EQ(fight->FightSettings.FightMode, FightMode::MoneyTower);
    EXPECT_FLOAT_EQ(fight->FightSettings.Time, 45.5f);
    EXPECT_FLOAT_EQ(fight->FightSettings.DelayBetweenWaves, 2.0f);
    EXPECT_FLOAT_EQ(fight->FightSettings.CameraSettings.CameraDistance, 18.0f);
    EXPECT_FLOAT_EQ(fight->FightSettings.CameraSettings.Offset.z, 3.0f);
    EXPECT_EQ(fight->RewardData.Money, 250);
    auto* popup = dynamic_cast<const LevelTutorOnStartFightData*>(slots[1].ExtensionData.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->EventPopup, PopupsEnum::OpenViewPopup);
    EXPECT_EQ(popup->TargetStage, LevelStage::Fight);

    const std::string written = Engine::Json::Write(config, false);
    // The second writing is compared with the first, not with the text above, whose spacing
    // differs. Equal output means that reading back what was written changes nothing the writer
    // puts out.
    EXPECT_EQ(Engine::Json::Write(Engine::Json::Parse<LevelsConfig>(written, "again"), false), written);
}

TEST(LevelDataRecordsTest, EveryShippedLevelCarriesItsFightDataFirst) {
    const LevelsConfig& config = LevelsConfig::Instance();
    for (const auto* list : {&config.Tutorial, &config.Main}) {
        for (const auto& level : *list) {
            // Names the level in a failure message, as one loop covers both the tutorial and the
            // main list.
            SCOPED_TRACE(level->AssetName());
            // Stops here on an empty list, since the next check reads element 0.
            ASSERT_FALSE(level->AdditionsData.empty());
            // An empty slot fails as well as a record of another kind, because a cast from null is
            // null.
            EXPECT_NE(dynamic_cast<const LevelExtensionData*>(level->AdditionsData[0].ExtensionData.get()),
                      nullptr);
        }
    }
}

} // namespace
} // namespace RampartTests
