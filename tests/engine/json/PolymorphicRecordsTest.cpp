/*
 * Checks that records held through base-class pointers come back from JSON as the class they were
 * written from. The suite registers two derived classes under tags; writing puts the tag in
 * "$type", and reading uses it to choose the class to create. Army supplies the holders: a vector
 * of unique_ptr, a shared_ptr and a unique_ptr. The registry is reached through static calls and
 * outlives a single test, so the expected lists of known tags hold only while no further EnemyData
 * class is registered in this program.
 */
#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

namespace {

using Engine::Field;
using Engine::JsonError;
using Engine::PolymorphicRecords;
namespace Json = Engine::Json;

// The virtual destructor lets a unique_ptr to the base delete a derived record, and makes the
// class polymorphic, which the dynamic_cast checks below need.
struct EnemyData {
    virtual ~EnemyData() = default;
    int Health = 10;
    static constexpr auto Fields() { return std::make_tuple(Field("Health", &EnemyData::Health)); }
};

struct ArcherData : EnemyData {
    float Range = 12.0f;
    static constexpr auto Fields() {
        // The base fields go first, which fixes the written order: Health comes before Range in
        // the expected text.
        return std::tuple_cat(EnemyData::Fields(), std::make_tuple(Field("Range", &ArcherData::Range)));
    }
};

struct KnightData : EnemyData {
    int Armour = 3;
    static constexpr auto Fields() {
        return std::tuple_cat(EnemyData::Fields(), std::make_tuple(Field("Armour", &KnightData::Armour)));
    }
};

// Must stay unregistered, since the tests below use it as the class without a tag.
struct DeserterData : EnemyData {};

struct Army {
    std::vector<std::unique_ptr<EnemyData>> Enemies;
    std::shared_ptr<EnemyData> Leader;
    std::unique_ptr<EnemyData> Reserve;
    static constexpr auto Fields() {
        return std::make_tuple(Field("Enemies", &Army::Enemies), Field("Leader", &Army::Leader),
                               Field("Reserve", &Army::Reserve));
    }
};

// Turns a JsonError into its message so that tests can compare text. Other exception types pass
// through and fail the test, and an action that throws nothing yields a marker that matches no
// expected message.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "<no error>";
}

class PolymorphicRecordsTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the tests find both tags whatever order
    // they run in.
    static void SetUpTestSuite() {
        PolymorphicRecords<EnemyData>::Register<ArcherData>("Archer");
        PolymorphicRecords<EnemyData>::Register<KnightData>("Knight");
    }
};

TEST_F(PolymorphicRecordsTest, RecordsRoundTripAsTheirTaggedClass) {
    Army army;
    auto archer = std::make_unique<ArcherData>();
    archer->Health = 4;
    archer->Range = 20.5f;
    army.Enemies.push_back(std::move(archer));
    army.Enemies.push_back(std::make_unique<KnightData>());
    // A null element keeps its place in the array, which is why three entries are expected after
    // reading.
    army.Enemies.push_back(nullptr);
    army.Leader = std::make_shared<KnightData>();

    std::string text = Json::Write(army, false);

    // The knight was never changed, yet its defaults 10 and 3 are written out. 20.5 has an exact
    // float form, so comparing whole texts is reliable.
    EXPECT_EQ(text, R"({"Enemies":[{"$type":"Archer","Health":4,"Range":20.5},)"
                    R"({"$type":"Knight","Health":10,"Armour":3},null],)"
                    R"("Leader":{"$type":"Knight","Health":10,"Armour":3},"Reserve":null})");
    Army back = Json::Parse<Army>(text, "Army.json");
    ASSERT_EQ(back.Enemies.size(), 3u);
    auto* readArcher = dynamic_cast<ArcherData*>(back.Enemies[0].get());
    ASSERT_NE(readArcher, nullptr);
    EXPECT_EQ(readArcher->Health, 4);
    EXPECT_EQ(readArcher->Range, 20.5f);
    EXPECT_NE(dynamic_cast<KnightData*>(back.Enemies[1].get()), nullptr);
    EXPECT_EQ(back.Enemies[2], nullptr);
    EXPECT_NE(dynamic_cast<KnightData*>(back.Leader.get()), nullptr);
    EXPECT_EQ(back.Reserve, nullptr);
}

TEST_F(PolymorphicRecordsTest, ATaggedObjectStartsFromItsClassDefaults) {
    // The tag stands after Range, so reading must not depend on it coming first. Armour is no
    // field of ArcherData and is passed over, while the missing Health keeps its default of 10.
    Army army =
        Json::Parse<Army>(R"({"Reserve": {"Range": 3, "$type": "Archer", "Armour": 9}})", "Army.json");

    auto* archer = dynamic_cast<ArcherData*>(army.Reserve.get());
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->Health, 10);
    EXPECT_EQ(archer->Range, 3.0f);
}

TEST_F(PolymorphicRecordsTest, NullEmptiesAPointerThatHeldARecord) {
    Army army;
    army.Reserve = std::make_unique<KnightData>();
    army.Leader = std::make_shared<ArcherData>();

    // Both pointers were filled beforehand; on a fresh Army they would be null anyway and the test
    // would prove nothing.
    Json::ReadInto(R"({"Reserve": null, "Leader": null})", army, "Army.json");

    EXPECT_EQ(army.Reserve, nullptr);
    EXPECT_EQ(army.Leader, nullptr);
}

TEST_F(PolymorphicRecordsTest, BadTagsAreErrorsNamingTheKeyPath) {
    // Pairs of a document and its full error message. In the first, element 0 is valid, so the
    // index in the path must be that of the failing element, 1.
    const std::pair<const char*, const char*> documents[] = {
        {R"({"Enemies": [{"$type": "Archer"}, {"$type": "Goblin"}]})",
         "Army.json: field 'Enemies[1].$type': unknown type tag 'Goblin' (known tags: Archer, Knight)"},
        {R"({"Enemies": [{"Health": 3}]})",
         R"(Army.json: field 'Enemies[0]': the object has no "$type" tag naming its class)"},
        {R"({"Leader": {"$type": 7}})",
         "Army.json: field 'Leader.$type': expected a string, found an integer"},
        {R"({"Leader": "Archer"})", "Army.json: field 'Leader': expected an object or null, found a string"},
        {R"({"Reserve": {"$type": "Archer", "Range": "far"}})",
         "Army.json: field 'Reserve.Range': expected a number, found a string"},
    };
    for (const auto& document : documents) {
        EXPECT_EQ(ErrorOf([&] { Json::Parse<Army>(document.first, "Army.json"); }), document.second)
            << document.first;
    }
}

TEST_F(PolymorphicRecordsTest, WritingAnUnregisteredClassIsAnError) {
    Army army;
    army.Enemies.push_back(std::make_unique<DeserterData>());

    std::string message = ErrorOf([&] { Json::Write(army, false); });

    // The text just before the class name is left unchecked, so a namespace printed there does not
    // matter.
    EXPECT_TRUE(message.starts_with("field 'Enemies[0]': cannot write a ")) << message;
    EXPECT_NE(message.find("DeserterData: register it with PolymorphicRecords first"), std::string::npos)
        << message;
}

TEST_F(PolymorphicRecordsTest, ConflictingRegistrationsAreRefusedAndChangeNothing) {
    using Registry = PolymorphicRecords<EnemyData>;
    // One attempt for each refusal: no tag at all, a tag held by another class, and a class that
    // already has another tag.
    const std::pair<std::function<void()>, const char*> attempts[] = {
        {[] { Registry::Register<DeserterData>(""); }, "with an empty tag"},
        {[] { Registry::Register<DeserterData>("Archer"); }, "tag 'Archer' is taken"},
        {[] { Registry::Register<ArcherData>("Bowman"); }, "is already registered as 'Archer'"},
    };
    // Keeps a refused registration from ending the program, so the log and the registry can be
    // examined afterwards.
    Engine::ContractAbortSuspension refuseOnly;
    for (const auto& [attempt, fragment] : attempts) {
        SCOPED_TRACE(fragment);
        // A new capture for each attempt, so the count of one entry covers that attempt alone.
        Engine::LogCapture log;
        attempt();
        ASSERT_EQ(log.Entries().size(), 1u) << "one refusal, one line";
        EXPECT_EQ(log.Entries()[0].Level, Engine::LogLevel::Error);
        EXPECT_TRUE(log.Entries()[0].Message.starts_with("PolymorphicRecords::Register refused: "))
            << log.Entries()[0].Message;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, fragment));
        EXPECT_EQ(Registry::KnownTags(), "Archer, Knight");
        EXPECT_EQ(Registry::FindByTag("Archer")->Type, std::type_index(typeid(ArcherData)));
        EXPECT_EQ(Registry::FindByType(typeid(DeserterData)), nullptr);
    }

    Engine::LogCapture log;
    Registry::Register<ArcherData>("Archer");
    EXPECT_EQ(log.Entries().size(), 0u) << "registering the same pair again is not a conflict";
    EXPECT_EQ(Registry::KnownTags(), "Archer, Knight");
}

} // namespace
