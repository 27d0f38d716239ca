// Reading the levels configuration: the shipped asset, the polymorphic level data and
// the configurations that are refused.

#include "app/levels/LevelsConfig.h"

#include "app/levels/SceneLevelData.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Rampart::App::Levels::ILevelExtensionData;
using Rampart::App::Levels::LevelDataBase;
using Rampart::App::Levels::LevelsConfig;
using Rampart::App::Levels::SceneLevelData;

// A kind of extension of the test's own, as the battle's fight settings are.
class MarkerExtension final : public ILevelExtensionData {
public:
    // Stays 0 unless the JSON gives a value, so the 7 read back in the write-back test can only
    // have come from the text.
    int Mark = 0;
    void Apply() override {}
    void Clear() override {}
    // The key given here is the one looked up in the JSON object. The write-back test spells it
    // the same way in its text.
    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Mark", &MarkerExtension::Mark)); }
};

// The reference points into the object held by `data`, so the configuration must outlive it. A
// null pointer or another kind of level records a failure and gives a default level instead. The
// calling test then goes on to its next check and does not read through null.
const SceneLevelData& AsScene(const std::shared_ptr<LevelDataBase>& data) {
    auto* scene = dynamic_cast<const SceneLevelData*>(data.get());
    EXPECT_NE(scene, nullptr) << "expected scene level data";
    // Static because a reference to it is returned; a plain local would be gone by the time the
    // caller reads it.
    static const SceneLevelData none;
    return scene ? *scene : none;
}

// Builds the JSON text of one level without a name. `additions` is pasted in as it stands, so it
// must itself be a JSON array. Level(6, 3) gives an object with an empty AdditionsData, BuildIndex
// 6 and EnvironmentScene 3.
std::string Level(int buildIndex, int environment, const std::string& additions = "[]") {
    return R"({"$type": "SceneLevelData", "AdditionsData": )" + additions + R"(, "BuildIndex": )" +
           std::to_string(buildIndex) + R"(, "EnvironmentScene": )" + std::to_string(environment) + "}";
}

TEST(LevelsConfigTest, TheShippedAssetNamesTheGameScenesAndLevels) {
    const LevelsConfig& config = LevelsConfig::Instance();
    EXPECT_EQ(config.GameScene, "Game");
    EXPECT_EQ(config.UIScene, "UI");
    EXPECT_EQ(config.MapScene, 5);
    // The sizes are asserted, not just expected, because the lines below index into both lists and
    // would read past the end of a shorter one.
    ASSERT_EQ(config.Tutorial.size(), 1u);
    ASSERT_EQ(config.Main.size(), 8u);
    EXPECT_EQ(AsScene(config.Tutorial[0]).BuildIndex, 4);
    // The eight main levels use consecutive build indices: entry 0 has 6 and entry 7 has 13.
    for (std::size_t i = 0; i < config.Main.size(); ++i) {
        EXPECT_EQ(AsScene(config.Main[i]).BuildIndex, 6 + static_cast<int>(i)) << "each level has its scene";
    }
    for (const auto* list : {&config.Tutorial, &config.Main}) {
        for (const auto& level : *list) {
            EXPECT_EQ(AsScene(level).EnvironmentScene, 3);
        }
    }
    // Positions run through the tutorial first: 0 is the one tutorial level and 1 to 8 are the
    // main ones. Past the end the count returns to the main list, not to the tutorial. Addresses
    // are compared, so GetLevel has to return the list's own element and not a copy.
    EXPECT_EQ(&config.GetLevel(9), &config.Main[0]) << "position 9 wraps to the first main level";
    // Starts outside the valid positions, so the 2 below must have been written by the search.
    // With one tutorial level in front, position 2 is Main[1].
    int position = -1;
    EXPECT_TRUE(config.TryFindPosition("Level_02", position));
    EXPECT_EQ(position, 2);
}

// Configurations written before levels had names still read; such a level goes by the
// tag of its kind. A name, when given, is written back first among the level's fields.
TEST(LevelsConfigTest, ALevelWithoutANameReadsAndGoesByItsKind) {
    const std::string older = R"({"Tutorial": [{"$type": "SceneLevelData", "AdditionsData": [], "BuildIndex": 4,
                                                "EnvironmentScene": 3}],
                                  "Main": [{"$type": "SceneLevelData", "Name": "Harbour", "AdditionsData": [],
                                            "BuildIndex": 6, "EnvironmentScene": 3}]})";
    const auto config = Engine::Json::Parse<LevelsConfig>(older, "Configs/LevelsConfig.json");

    // The fallback to the kind's tag happens when AssetName is asked; the stored Name stays empty.
    EXPECT_EQ(config.Tutorial[0]->Name, "");
    EXPECT_EQ(config.Tutorial[0]->AssetName(), "SceneLevelData");
    EXPECT_EQ(AsScene(config.Tutorial[0]).BuildIndex, 4);
    EXPECT_EQ(config.Main[0]->AssetName(), "Harbour");
    const std::string written = Engine::Json::Write(config, false);
    // The searched text has no spaces, so it matches only the compact form that `false` asks for.
    // It also fixes the order of the keys: tag, name, then additions.
    EXPECT_NE(written.find(R"({"$type":"SceneLevelData","Name":"Harbour","AdditionsData")"), std::string::npos)
        << written;
}

// Sets only the name and leaves every other field at its default, which is enough for a search by
// name.
std::shared_ptr<LevelDataBase> Named(const std::string& name) {
    auto level = std::make_shared<SceneLevelData>();
    level->Name = name;
    return level;
}

// Position is the value expected after the call, so for a failed search it repeats the starting
// value, -7.
struct FindCase {
    const char* Name;
    bool Found;
    int Position;
};

class LevelsConfigFindTest : public ::testing::TestWithParam<FindCase> {
protected:
    LevelsConfigFindTest() {
        // The lists are filled by hand here, with no parse before them, and the nameless levels
        // are to be found by the tag of their kind. The kinds are therefore registered first.
        LevelsConfig::RegisterLevelDataKinds();
        // Counted through both lists the positions are Intro 0, Harbour 1, nameless 2, Bridge 3,
        // Harbour 4, Bridge 5, nameless 6. The repeats show which of several matches wins.
        config.Tutorial = {Named("Intro"), Named("Harbour"), Named("")};
        config.Main = {Named("Bridge"), Named("Harbour"), Named("Bridge"), Named("")};
    }
    LevelsConfig config;
};

TEST_P(LevelsConfigFindTest, FindsTheFirstLevelOfTheNameTutorialFirst) {
    const FindCase& c = GetParam();
    int position = -7;

    EXPECT_EQ(config.TryFindPosition(c.Name, position), c.Found);
    EXPECT_EQ(position, c.Position) << "a failed search leaves the position as it was";
}

// Harbour sits at 1 and 4 and is found at 1; Bridge sits at 3 and 5 and is found at 3. The tag
// finds the nameless level at 2, not the one at 6. A different case or a mere prefix does not
// match, and an empty name finds nothing although two levels have an empty Name.
INSTANTIATE_TEST_SUITE_P(
    Names, LevelsConfigFindTest,
    ::testing::Values(FindCase{"Intro", true, 0}, FindCase{"Harbour", true, 1}, FindCase{"Bridge", true, 3},
                      FindCase{"SceneLevelData", true, 2}, FindCase{"bridge", false, -7},
                      FindCase{"Bridg", false, -7}, FindCase{"", false, -7}),
    [](const ::testing::TestParamInfo<FindCase>& testInfo) {
        // GoogleTest needs a unique, non-empty name for each case. The second case becomes
        // "Harbour_1", and the empty name is replaced by a word.
        const std::string name = testInfo.param.Name;
        return name.empty() ? std::string("Empty") : name + "_" + std::to_string(testInfo.index);
    });

TEST(LevelsConfigTest, LevelDataAndTheirExtensionsReadAsTheirOwnKindsAndWriteBack) {
    // Registered before the parse, which needs the tag to know which class to create for the
    // extension.
    Engine::PolymorphicRecords<ILevelExtensionData>::Register<MarkerExtension>("MarkerExtension");
    const std::string text = R"({"GameScene": "Game", "Main": [)" +
                             Level(6, 3, R"([{"ExtensionData": {"$type": "MarkerExtension", "Mark": 7}},
                                             {"ExtensionData": null}])") +
                             "]}";
    const auto config = Engine::Json::Parse<LevelsConfig>(text, "Configs/LevelsConfig.json");
    ASSERT_EQ(config.Main.size(), 1u);
    const SceneLevelData& level = AsScene(config.Main[0]);
    EXPECT_EQ(level.BuildIndex, 6);
    ASSERT_EQ(level.AdditionsData.size(), 2u);
    auto* marker = dynamic_cast<MarkerExtension*>(level.AdditionsData[0].ExtensionData.get());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Mark, 7);
    EXPECT_EQ(level.AdditionsData[1].ExtensionData, nullptr) << "an empty slot stays empty";

    // Written text is compared, not the objects, because levels and extensions are held by pointer
    // and two separate reads never share addresses.
    const auto again = Engine::Json::Parse<LevelsConfig>(Engine::Json::Write(config, false), "again");
    EXPECT_EQ(Engine::Json::Write(again, false), Engine::Json::Write(config, false));
}

// Field is the path expected between quotes in the message, with zero-based indices for list
// entries.
struct RefusedCase {
    const char* Name;
    std::string Text;
    const char* Field;
};

class LevelsConfigRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LevelsConfigRefusalTest, IsAJsonErrorNamingTheFileAndTheField) {
    const RefusedCase& c = GetParam();
    // The exception is caught by hand because its message is examined. An exception of another
    // type leaves the test body and fails it too.
    try {
        (void)Engine::Json::Parse<LevelsConfig>(c.Text, "Configs/LevelsConfig.json");
        FAIL() << "the configuration was accepted";
    } catch (const Engine::JsonError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Configs/LevelsConfig.json"), std::string::npos) << message;
        // The closing quote is part of the search, so a case expecting 'Main' is not satisfied by
        // a message about 'Main[1]'.
        EXPECT_NE(message.find(std::string("field '") + c.Field + "'"), std::string::npos) << message;
    }
}

// An empty Main and an absent one are both reported on the list itself, while a null entry is
// reported with its index: one level followed by null gives Main[1]. An unregistered tag is
// reported on the entry's $type. Tutorial may be left out, as the last case and NullMainEntry do
// without an error about it.
INSTANTIATE_TEST_SUITE_P(
    Configurations, LevelsConfigRefusalTest,
    ::testing::Values(
        RefusedCase{"EmptyMain", R"({"Tutorial": [)" + Level(4, 3) + R"(], "Main": []})", "Main"},
        RefusedCase{"NoMain", R"({"Tutorial": [)" + Level(4, 3) + "]}", "Main"},
        RefusedCase{"NullMainEntry", R"({"Main": [)" + Level(6, 3) + ", null]}", "Main[1]"},
        RefusedCase{"NullTutorialEntry", R"({"Tutorial": [null], "Main": [)" + Level(6, 3) + "]}",
                    "Tutorial[0]"},
        RefusedCase{"UnknownKind", R"({"Main": [{"$type": "MapLevelData"}]})", "Main[0].$type"}),
    [](const ::testing::TestParamInfo<RefusedCase>& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
