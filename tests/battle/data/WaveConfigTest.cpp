// A wave as the level data write it: each group names its actor by the entry of
// Configs/ActorsConfig.json and reads back as that very entry, shared, never a copy; a
// name the file lacks stops the read with the field's place, before any fight waits for
// enemies nobody can make.

#include "battle/data/WaveConfig.h"

#include "combat/actors/ActorsConfig.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Data::WaveConfig;
using Rampart::Combat::Actors::ActorsConfig;

// Only a label for the parser: the JSON itself comes from the string beside it, and no file is
// opened under this name.
constexpr const char* Source = "Configs/LevelsConfig.json";

TEST(WaveConfigTest, AGroupReadsItsActorAsTheSharedEntryAndWritesItsNameBack) {
    const auto wave = Engine::Json::Parse<WaveConfig>(
        R"({"UnitGroups": [{"ActorConfig": "Helicopter", "Count": 3, "SpawnType": 7,
                            "DelayForSpawnNextActor": {"x": 1.0, "y": 2.5}},
                           {"ActorConfig": null, "Count": 1}]})",
        Source);

    ASSERT_EQ(wave.UnitGroups.size(), 2u);
    const WaveConfig::ActorGroup& group = wave.UnitGroups[0];
    // Pointers are compared, not contents, so an equal copy of the entry would fail.
    EXPECT_EQ(group.ActorConfig, ActorsConfig::Instance().FindEntry("Helicopter")) << "the entry itself";
    EXPECT_EQ(group.Count, 3);
    EXPECT_EQ(group.SpawnType, WaveConfig::SpawnType::HelicopterLeft);
    EXPECT_FLOAT_EQ(group.DelayForSpawnNextActor.y, 2.5f);
    // An explicit null is accepted as a group without an actor, unlike an unknown name, which is
    // refused.
    EXPECT_EQ(wave.UnitGroups[1].ActorConfig, nullptr);

    const auto again = Engine::Json::Parse<WaveConfig>(Engine::Json::Write(wave, false), Source);
    // Landing on the same entry after a round trip shows that the name was written in a form the
    // reader can look up again.
    EXPECT_EQ(again.UnitGroups[0].ActorConfig, group.ActorConfig);
}

TEST(WaveConfigTest, ANameTheActorsFileLacksOrAValueOfAnotherKindIsRefusedWithItsPlace) {
    // The first case has the right type but an unknown name; the second has a number where a name
    // belongs.
    for (const std::string groups : {R"({"ActorConfig": "Ghost"})", R"({"ActorConfig": 4})"}) {
        SCOPED_TRACE(groups);
        try {
            // A valid group goes in front, so the faulty one has index 1 and a message that always
            // said 0 would be caught.
            Engine::Json::Parse<WaveConfig>(R"({"UnitGroups": [{"Count": 1}, )" + groups + "]}", Source);
            // Reached only if the parse did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const Engine::JsonError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("UnitGroups[1].ActorConfig"), std::string::npos) << message;
            // The message must also point to the actors file. The field name "ActorConfig" has no
            // "s" in the middle, so the place alone cannot satisfy this search.
            EXPECT_NE(message.find("ActorsConfig"), std::string::npos) << message;
        }
    }
}

TEST(WaveConfigTest, TheWaveTimingReadsAndWritesBackAndAMissingFieldKeepsItsDefault) {
    const auto wave = Engine::Json::Parse<WaveConfig>(
        R"({"IsRandomSequence": true, "PatternIcon": {"r": 0.2, "g": 0.4, "b": 0.9, "a": 1.0},
            "DelayForSpawnFirstWave": 1.5, "DelayForSpawnNextGroup": {"x": 2.0, "y": 4.0},
            "UnitGroups": [{"ActorConfig": "Marauder", "Count": 2}]})",
        Source);
    EXPECT_TRUE(wave.IsRandomSequence);
    EXPECT_FLOAT_EQ(wave.PatternIcon.b, 0.9f);
    EXPECT_FLOAT_EQ(wave.DelayForSpawnFirstWave, 1.5f);
    EXPECT_FLOAT_EQ(wave.DelayForSpawnNextGroup.x, 2.0f);
    EXPECT_FLOAT_EQ(wave.DelayForSpawnNextGroup.y, 4.0f);

    const auto again = Engine::Json::Parse<WaveConfig>(Engine::Json::Write(wave, false), Source);
    EXPECT_TRUE(again.IsRandomSequence);
    EXPECT_FLOAT_EQ(again.DelayForSpawnNextGroup.y, 4.0f);
    EXPECT_FLOAT_EQ(again.PatternIcon.g, 0.4f);

    // Stands for data written without the timing fields: they are simply absent, which is not an
    // error, and each keeps the default of its member.
    const auto older = Engine::Json::Parse<WaveConfig>(R"({"UnitGroups": []})", Source);
    EXPECT_FALSE(older.IsRandomSequence);
    EXPECT_FLOAT_EQ(older.DelayForSpawnFirstWave, 0.0f);
    // Alpha has to default to 1, as a colour with zero alpha would be invisible.
    EXPECT_FLOAT_EQ(older.PatternIcon.a, 1.0f) << "a wave without a colour still shows its badge";
}

TEST(WaveConfigTest, ATimingFieldOfTheWrongKindIsRefusedWithItsPlace) {
    struct Case {
        const char* Json;
        const char* Place;
    };
    // Types are not converted into one another: true is no number and 1 is no boolean. The nested
    // cases also check that the place goes down to the single component, through an object and
    // through an array index.
    for (const Case c : {Case{R"({"DelayForSpawnFirstWave": "soon"})", "DelayForSpawnFirstWave"},
                         Case{R"({"DelayForSpawnNextGroup": {"x": 1, "y": true}})", "DelayForSpawnNextGroup.y"},
                         Case{R"({"IsRandomSequence": 1})", "IsRandomSequence"},
                         Case{R"({"PatternIcon": "red"})", "PatternIcon"},
                         Case{R"({"UnitGroups": [{"DelayForSpawnNextActor": {"x": "a"}}]})",
                              "UnitGroups[0].DelayForSpawnNextActor.x"}}) {
        SCOPED_TRACE(c.Json);
        try {
            Engine::Json::Parse<WaveConfig>(c.Json, Source);
            ADD_FAILURE() << "read";
        } catch (const Engine::JsonError& error) {
            const std::string message = error.what();
            // Only the place is searched for, so the rest of the message can be reworded freely.
            EXPECT_NE(message.find(c.Place), std::string::npos) << message;
        }
    }
}

TEST(WaveConfigTest, AConfigurationThatIsNotAnEntryOfTheFileIsNotWritten) {
    WaveConfig wave;
    // The copy has the same contents as the shipped entry but is a different object. Writing only
    // its name would make it read back as the shared entry, losing any changes made to the copy,
    // so the writer throws instead.
    wave.UnitGroups.push_back({ActorsConfig::Instance().FindEntry("Helicopter")->GetCopy(), 1});
    EXPECT_THROW(Engine::Json::Write(wave, false), Engine::JsonError);
}

} // namespace
} // namespace RampartTests
