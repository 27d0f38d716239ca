/*
 * Checks how configuration classes load their asset from Configs/<simple name>.json, keep it for
 * the rest of the process, and report missing or broken files. The fixture redirects the resource
 * root to a temporary folder, and the tests write, replace or delete files there between requests
 * to see whether an answer comes from disk or from the cache. A missing asset raises ConfigError,
 * while a malformed one raises JsonError. The cache outlives each test, so the order of requests
 * within a test matters, and a class that has loaded once cannot be used to test loading again.
 */
#include "core/config/ObjectConfig.h"

#include "engine/json/Json.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// Configuration classes need a name the compiler spells the same way, which classes in
// an anonymous namespace do not have. Each class serves one test: the cache keeps what
// it loads for the whole run.
namespace RampartTests::Config {

using Rampart::Core::Config::ObjectConfig;

// Builds a configuration class with one number, one text and one list, each with a default that
// shows when the file left it out. #Name turns the argument into text, so FullName ends in the
// class's own name, and that last part also names the asset file.
#define RAMPART_TEST_CONFIG(Name)                                                                            \
    class Name : public ObjectConfig<Name> {                                                                 \
    public:                                                                                                  \
        static constexpr std::string_view FullName = "RampartTests::Config::" #Name;                         \
        float Speed = 1.0f;                                                                                  \
        std::string Title = "untitled";                                                                      \
        std::vector<int> Levels;                                                                             \
        static constexpr auto Fields() {                                                                     \
            return std::make_tuple(Engine::Field("Speed", &Name::Speed),                                     \
                                   Engine::Field("Title", &Name::Title),                                     \
                                   Engine::Field("Levels", &Name::Levels));                                  \
        }                                                                                                    \
    }

// The names are file names too: CachedConfig reads Configs/CachedConfig.json. NeverShippedConfig
// can serve two tests because no test writes a file for it, so it is never cached.
RAMPART_TEST_CONFIG(CachedConfig);
RAMPART_TEST_CONFIG(NeverShippedConfig);
RAMPART_TEST_CONFIG(NeighbourConfig);
RAMPART_TEST_CONFIG(BrokenConfig);
RAMPART_TEST_CONFIG(FixedLaterConfig);
RAMPART_TEST_CONFIG(ListedFirstConfig);
RAMPART_TEST_CONFIG(ListedSecondConfig);

#undef RAMPART_TEST_CONFIG

} // namespace RampartTests::Config

namespace {

namespace fs = std::filesystem;
using namespace RampartTests::Config;
using Rampart::Core::Config::ConfigClass;
using Rampart::Core::Config::ConfigError;

// A resource folder of the test's own; the previous root comes back afterwards.
class ObjectConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root has to be saved before it is replaced, or TearDown would have nothing to go
        // back to.
        _previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(_folder.Path());
    }
    // Runs before the fixture's members are destroyed, so the root no longer points at the
    // temporary folder when that goes.
    void TearDown() override { Engine::Resources::SetRoot(_previousRoot); }

    // Replaces any earlier text of the same asset, which lets one test go through several
    // versions. The stream is a temporary and closes at the end of its statement, so the next
    // request finds the whole text. Binary mode keeps line ends as written.
    void WriteConfig(std::string_view name, std::string_view text) {
        const fs::path file = _folder.Path() / "Configs" / (std::string(name) + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // Removing a file that does not exist is no error here: fs::remove just returns false.
    void DeleteConfig(std::string_view name) {
        fs::remove(_folder.Path() / "Configs" / (std::string(name) + ".json"));
    }

private:
    Engine::Testing::TempDirectory _folder;
    fs::path _previousRoot;
};

// The tests compare this with the whole message, so the wording and the full name, namespace
// included, must match exactly.
std::string MissingMessage(std::string_view fullName) {
    return "Имя конфига " + std::string(fullName) + " занято не конфигом!";
}

TEST_F(ObjectConfigTest, TheFirstReadLoadsTheAssetAndEveryLaterReadKeepsIt) {
    // The field Unknown belongs to no member and must be skipped without failing the read.
    WriteConfig("CachedConfig", R"({"Speed": 2.5, "Unknown": true})");

    const CachedConfig& first = CachedConfig::Instance();
    EXPECT_FLOAT_EQ(first.Speed, 2.5f);
    EXPECT_EQ(first.Title, "untitled") << "a field the file does not mention keeps its default";

    // The file first changes and then disappears. An instance read again would show 9 or throw, so
    // the same address and a Speed of 2.5 prove that the disk was not asked.
    WriteConfig("CachedConfig", R"({"Speed": 9})");
    DeleteConfig("CachedConfig");
    EXPECT_EQ(&CachedConfig::Instance(), &first);
    EXPECT_EQ(&ObjectConfig<>::GetConfig<CachedConfig>(), &first);
    // The route through the class descriptor gives the same object as the typed one, seen through
    // its base, and the object can name its own class.
    ObjectConfig<>& asBase = ObjectConfig<>::GetConfig(ConfigClass::Of<CachedConfig>());
    EXPECT_EQ(&asBase, &first);
    EXPECT_EQ(&asBase.Class(), &ConfigClass::Of<CachedConfig>());
    EXPECT_EQ(asBase.Name(), "CachedConfig");
    EXPECT_FLOAT_EQ(first.Speed, 2.5f);
}

TEST_F(ObjectConfigTest, AMissingAssetRaisesItsFullNameOnEveryRequestAndLeavesOthersAlone) {
    WriteConfig("NeighbourConfig", R"({"Title": "next door"})");
    // The second round shows that the first failure was not stored as an answer. The neighbour is
    // requested after each failure to show that one missing asset does not block another class.
    for (int request = 0; request < 2; ++request) {
        try {
            (void)NeverShippedConfig::Instance();
            ADD_FAILURE() << "a missing asset was handed out";
        } catch (const ConfigError& error) {
            EXPECT_EQ(std::string(error.what()), MissingMessage(NeverShippedConfig::FullName));
        }
        EXPECT_THROW((void)ObjectConfig<>::GetConfig<NeverShippedConfig>(), ConfigError);
        EXPECT_EQ(NeighbourConfig::Instance().Title, "next door");
    }
}

// Nothing half-read is kept: every broken text is an error naming the file (and the
// field), and the class reads as missing once the file is gone.
TEST_F(ObjectConfigTest, ABrokenAssetIsAnErrorNamingTheFileAndFieldAndIsNotCached) {
    struct BrokenCase {
        const char* Text;
        const char* Expected;
    };
    // The texts fail at different depths: a trailing comma, an empty file, a wrong type in a
    // field, a wrong type inside a list, and an array where an object is needed. Syntax errors are
    // located by line, type errors by field.
    const std::vector<BrokenCase> cases{
        {R"({"Speed": 1.5,})", "Configs/BrokenConfig.json: line 1, column"},
        {"", "Configs/BrokenConfig.json: line"},
        {R"({"Speed": "fast"})", "Configs/BrokenConfig.json: field 'Speed': expected a number"},
        {R"({"Levels": [1, "two"]})", "Configs/BrokenConfig.json: field 'Levels[1]'"},
        {R"([{"Speed": 2}])", "Configs/BrokenConfig.json"},
    };
    // All the cases use one class, which works only while no attempt is cached. If one were kept,
    // the next Instance call would return it and reach ADD_FAILURE.
    for (const BrokenCase& broken : cases) {
        WriteConfig("BrokenConfig", broken.Text);
        try {
            (void)BrokenConfig::Instance();
            ADD_FAILURE() << "read a broken asset: " << broken.Text;
        } catch (const Engine::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(broken.Expected), std::string::npos)
                << error.what() << "\n  from " << broken.Text;
        }
    }
    // With the file gone the error changes from JsonError to ConfigError, so nothing of the last
    // broken text was kept.
    DeleteConfig("BrokenConfig");
    EXPECT_THROW((void)BrokenConfig::Instance(), ConfigError);
}

// Once per process: after this test the class is cached for good.
TEST_F(ObjectConfigTest, AnAssetMendedAfterAFailedReadLoadsAtTheNextRequest) {
    WriteConfig("FixedLaterConfig", R"({"Speed": })");
    EXPECT_THROW((void)FixedLaterConfig::Instance(), Engine::JsonError);

    WriteConfig("FixedLaterConfig", R"({"Speed": 4, "Levels": [3, 1]})");
    EXPECT_FLOAT_EQ(FixedLaterConfig::Instance().Speed, 4.0f);
    EXPECT_EQ(FixedLaterConfig::Instance().Levels, (std::vector<int>{3, 1}));
}

TEST_F(ObjectConfigTest, GetAllConfigsGivesOneAssetPerClassInOrderOrTheFirstFailure) {
    WriteConfig("ListedFirstConfig", "{}");
    WriteConfig("ListedSecondConfig", "{}");
    // The second class is listed first on purpose: the result must follow the order of the list,
    // not that of the names or the declarations.
    const std::vector<const ConfigClass*> classes{&ConfigClass::Of<ListedSecondConfig>(),
                                                  &ConfigClass::Of<ListedFirstConfig>()};
    const std::vector<ObjectConfig<>*> configs = ObjectConfig<>::GetAllConfigs(classes);
    ASSERT_EQ(configs.size(), 2u);
    EXPECT_EQ(configs[0], &ListedSecondConfig::Instance());
    EXPECT_EQ(configs[1], &ListedFirstConfig::Instance());

    // The first entry can be loaded and the second cannot. The whole call has to throw instead of
    // returning a shorter list or one with a null in it.
    const std::vector<const ConfigClass*> withMissing{&ConfigClass::Of<ListedFirstConfig>(),
                                                      &ConfigClass::Of<NeverShippedConfig>()};
    try {
        (void)ObjectConfig<>::GetAllConfigs(withMissing);
        ADD_FAILURE() << "a list with a missing asset was handed out";
    } catch (const ConfigError& error) {
        EXPECT_EQ(std::string(error.what()), MissingMessage(NeverShippedConfig::FullName));
    }
}

// The simple name is what follows the last "::" of the full name. Descriptors are compared by
// address, so Of must return the same object for a class each time.
TEST(ConfigClassTest, NamesComeFromTheDeclaredFullName) {
    const ConfigClass& type = ConfigClass::Of<CachedConfig>();
    EXPECT_EQ(type.FullName(), "RampartTests::Config::CachedConfig");
    EXPECT_EQ(type.SimpleName(), "CachedConfig");
    EXPECT_EQ(&ConfigClass::Of<CachedConfig>(), &type);
    EXPECT_NE(&ConfigClass::Of<NeighbourConfig>(), &type);
}

} // namespace
