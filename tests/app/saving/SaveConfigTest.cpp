// The save configuration: the shipped asset, the backend a new one holds, the assets
// that are refused, and the facade's stand-in when the configuration in memory has no
// backend.

#include "app/saving/SaveConfig.h"

#include "app/saving/LarderSavingType.h"
#include "app/saving/SaveSystem.h"
#include "core/config/ConfigMemberTable.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/services/AppInfo.h"
#include "tests/app/saving/SavingTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Rampart::App::Saving::ISavingType;
using Rampart::App::Saving::LarderSavingType;
using Rampart::App::Saving::SaveConfig;
using Rampart::App::Saving::SaveSystem;

constexpr const char* File = "Configs/SaveConfig.json";

// A null backend also gives false, because a dynamic_cast of a null pointer is null.
bool IsLarder(const std::shared_ptr<ISavingType>& backend) {
    return dynamic_cast<const LarderSavingType*>(backend.get()) != nullptr;
}

TEST(SaveConfigTest, TheShippedAssetIsTheOneTheFacadeWritesThrough) {
    const SaveConfig& config = SaveSystem::SaveConfig();

    // Addresses are compared, here and for the backend below, so an equal copy would not pass.
    EXPECT_EQ(&config, &SaveConfig::Instance());
    EXPECT_TRUE(IsLarder(config.SavingBackend));
    EXPECT_EQ(&SaveSystem::Backend(), config.SavingBackend.get());
}

TEST(SaveConfigTest, AnAssetThatLeavesTheBackendOutHoldsAFreshLarderAndWritesItsKind) {
    // Leaving the field out keeps the default backend, while an explicit null is refused (the Null
    // case below).
    const auto config = Engine::Json::Parse<SaveConfig>("{}", File);

    EXPECT_TRUE(IsLarder(config.SavingBackend));
    // The whole text is compared, so a field added to either type's saved form changes this line
    // too.
    EXPECT_EQ(Engine::Json::Write(config, false), R"({"SavingBackend":{"$type":"LarderSavingType"}})");
}

// Field is the path exactly as the message quotes it. Reason needs to be just a part of the
// message.
struct RefusedCase {
    const char* Name;
    const char* Text;
    const char* Field;
    const char* Reason;
};

class SaveConfigRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// The error is caught by hand because its text is checked. An exception of another type escapes
// the catch and fails the test as well.
TEST_P(SaveConfigRefusalTest, IsAJsonErrorNamingTheFileAndTheField) {
    const RefusedCase& c = GetParam();
    try {
        (void)Engine::Json::Parse<SaveConfig>(c.Text, File);
        FAIL() << "the configuration was accepted";
    } catch (const Engine::JsonError& error) {
        const std::string message = error.what();
        // rfind with position 0 can match only at the very start, so this is a prefix test. For
        // NoKind the message must begin with "Configs/SaveConfig.json: field 'SavingBackend': ".
        EXPECT_EQ(message.rfind(std::string(File) + ": field '" + c.Field + "': ", 0), 0u) << message;
        EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
    }
}

// An unknown tag is reported at SavingBackend.$type, the other three at SavingBackend itself. Null
// is a legal shape for the field, as the NameInsteadOfRecord message says, yet it is still
// refused, with a reason of its own.
INSTANTIATE_TEST_SUITE_P(
    Assets, SaveConfigRefusalTest,
    ::testing::Values(
        RefusedCase{"UnknownBackend", R"({"SavingBackend": {"$type": "CloudSavingType"}})", "SavingBackend.$type",
                    "unknown type tag 'CloudSavingType' (known tags: LarderSavingType)"},
        RefusedCase{"NoKind", R"({"SavingBackend": {}})", "SavingBackend", "no \"$type\" tag"},
        RefusedCase{"NameInsteadOfRecord", R"({"SavingBackend": "LarderSavingType"})", "SavingBackend",
                    "expected an object or null"},
        RefusedCase{"Null", R"({"SavingBackend": null})", "SavingBackend", "no saving backend is set"}),
    [](const ::testing::TestParamInfo<RefusedCase>& testInfo) { return std::string(testInfo.param.Name); });

// The developer console can empty the field in memory. Saving must go on into the same
// store, with the reason logged once rather than at every value.
class SaveConfigStandInTest : public SavingFixture {
protected:
    // The configuration object is shared with the other tests. Holding a shared_ptr keeps the
    // backend alive while the field is empty, and the destructor puts the same object back before
    // the base fixture resets SaveSystem.
    SaveConfigStandInTest() : _saved(config().SavingBackend) {}
    ~SaveConfigStandInTest() override { config().SavingBackend = _saved; }

    // Static, so the constructor's initialiser list can call it before the members exist. The
    // downcast is unchecked and holds because the config class asked for is SaveConfig's own.
    static SaveConfig& config() {
        return static_cast<SaveConfig&>(
            Rampart::Core::Config::ObjectConfig<>::GetConfig(Rampart::Core::Config::ConfigClass::Of<SaveConfig>()));
    }

    Engine::Services::ScopedVersionCode _version{1};
    std::shared_ptr<ISavingType> _saved;
};

TEST_F(SaveConfigStandInTest, AnEmptiedBackendFallsBackToTheStoreAndSaysSoOnce) {
    const auto& members = Rampart::Core::Config::ConfigMemberTable::Of<SaveConfig>().Members();
    // Guards the index below: with one member, members[0] can only be the backend.
    ASSERT_EQ(members.size(), 1u);
    // Setting the member directly goes round the JSON parser, which would refuse a null.
    members[0].Set(config(), nullptr);
    // Confirms that the object emptied here is the one Instance() hands out.
    ASSERT_EQ(SaveConfig::Instance().SavingBackend, nullptr);
    Engine::LogCapture log;

    SaveSystem::Save<int>("Coins", 12);
    SaveSystem::Save<int>("Gems", 3);

    EXPECT_EQ(SaveSystem::Load<int>("Coins", 0), 12);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("Gems", 0), 3) << "written to the store itself";
    // SavesVersion was not saved by this test. The facade's version check adds it, ahead of the
    // first value.
    EXPECT_EQ(SaveSystem::GetAllKeys(), (std::vector<std::string>{"SavesVersion", "Coins", "Gems"}));
    // Four facade calls have met the empty field by now: two saves, a load and the key listing.
    // They share one error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Configs/SaveConfig.json: field 'SavingBackend'"));
}

} // namespace
} // namespace RampartTests
