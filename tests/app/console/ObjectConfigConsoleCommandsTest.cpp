/*
 * Runs the cfg commands over the registered configuration assets: listing them, listing their
 * members, and reading and setting single fields. A command finds an asset by lower-case name or
 * position, then the field through that asset's member table, and a set must also name the field's
 * type. Sets change the live shared instances in memory, so the fixture restores the field it
 * overwrites, and the round-trip test writes back the values it has read. The remaining tests
 * check the parser, the name cleaning and the type names directly.
 */
#include "app/console/ObjectConfigConsoleCommands.h"

#include "app/console/Console.h"
#include "app/loading/LoadingConfig.h"
#include "app/startup/ApplicationConfig.h"
#include "core/config/ConfigMemberTable.h"
#include "core/config/ConfigRegistry.h"
#include "core/config/ObjectConfig.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace Rampart::App::Console {
namespace {

using Core::Config::ConfigMemberTable;
using Core::Config::ConsoleTypeName;
using Core::Config::ObjectConfig;
namespace Detail = Core::Config::Detail;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Over the shipped assets; the fixture puts back the one field the tests change.
class ObjectConfigConsoleCommandsTest : public ::testing::Test {
protected:
    // Instance gives a const reference, so the cast is what lets the fixture write to the shared
    // object and later restore it. The original name is taken before a test can change it.
    ObjectConfigConsoleCommandsTest()
        : loading(const_cast<Loading::LoadingConfig&>(Loading::LoadingConfig::Instance())) {
        ObjectConfigConsoleCommands::Register(commands);
        original = loading.GameSceneName;
    }
    // The instance is shared by the whole process; without this, the name set by one test would
    // still be there in the next.
    ~ObjectConfigConsoleCommandsTest() override { loading.GameSceneName = original; }

    Loading::LoadingConfig& loading;
    std::string original;
    CommandTable commands;
    Console console{commands};
};

TEST_F(ObjectConfigConsoleCommandsTest, PrintAllListsEveryRegisteredAssetInOrderInLowerCase) {
    CommandResult result = console.Execute("cfg.printall");

    ASSERT_TRUE(result.Succeeded) << result.Error;
    std::vector<std::string> expected;
    auto classes = Core::Config::ConfigRegistry::Classes();
    // The expected lines are built from the registry itself, so an added asset needs no change
    // here, but the command must keep the registry's order.
    for (std::size_t index = 0; index < classes.size(); ++index) {
        expected.push_back(std::to_string(index) + " : " + Lower(classes[index]->SimpleName()));
    }
    EXPECT_EQ(result.Lines, expected);
}

// Every asset cfg.printall lists can be opened: its own class's field table is found.
TEST_F(ObjectConfigConsoleCommandsTest, EveryRegisteredAssetHasItsFieldTable) {
    for (ObjectConfig<>* config : ObjectConfig<>::GetAllConfigs()) {
        const ConfigMemberTable* table = ConfigMemberTable::For(*config);
        // Asserted rather than expected, because the next line dereferences the table.
        ASSERT_NE(table, nullptr) << config->Name() << " has no field table";
        EXPECT_FALSE(table->Members().empty()) << config->Name();
    }
}

TEST_F(ObjectConfigConsoleCommandsTest, MembersAreListedWithCleanedNamesAndTypes) {
    CommandResult result = console.Execute("cfg.members.printall LoadingConfig");

    ASSERT_TRUE(result.Succeeded) << result.Error;
    // The configuration has one field, GameSceneName, shown in lower case at position 0 with its
    // type last. The heading ends in a space.
    EXPECT_EQ(result.Lines, (std::vector<std::string>{"fields: ", "0 : gamescenename string"}));
}

TEST_F(ObjectConfigConsoleCommandsTest, GetFindsAMemberByPositionOrCleanedName) {
    // The asset name matches in either case, and the member name is cleaned before the lookup:
    // game_scene_name loses its underscores and becomes gamescenename.
    for (const char* line : {"cfg.members.get loadingconfig GameSceneName", "cfg.members.get LOADINGCONFIG 0",
                             "cfg.members.get loadingconfig game_scene_name"}) {
        CommandResult result = console.Execute(line);
        ASSERT_TRUE(result.Succeeded) << line << ": " << result.Error;
        // Get prints the value as JSON, which is why a string comes back in quotes.
        EXPECT_EQ(result.Lines, std::vector<std::string>{"\"" + original + "\""}) << line;
    }
}

TEST_F(ObjectConfigConsoleCommandsTest, SetChangesTheFieldInMemoryWhenTheTypeIsTheFields) {
    CommandResult result =
        console.Execute("cfg.members.set loadingconfig gamescenename string \"Other Game\"");

    ASSERT_TRUE(result.Succeeded) << result.Error;
    // The value is read through the fixture's reference and through Instance, which must show the
    // same object.
    EXPECT_EQ(loading.GameSceneName, "Other Game");
    EXPECT_EQ(Loading::LoadingConfig::Instance().GameSceneName, "Other Game");
}

// Written in double quotes for the console: a backslash and a quote are escaped.
std::string Quoted(std::string_view text) {
    // Values read back from get may contain spaces and quotes, and must reach the command as one
    // argument. For example, ["x"] is written as "[\"x\"]".
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// What a developer would do: read a field's type off the listing and its value with
// get, and set it back with both. Every field of every asset takes it, the value stays.
TEST_F(ObjectConfigConsoleCommandsTest, TheTypeTheListingShowsIsTheOneSetAccepts) {
    // Counts the fields that made the round trip, so the test cannot pass by looping over empty
    // listings.
    std::size_t checked = 0;
    for (ObjectConfig<>* config : ObjectConfig<>::GetAllConfigs()) {
        const std::string name = Lower(config->Name());
        CommandResult listing = console.Execute("cfg.members.printall " + name);
        ASSERT_TRUE(listing.Succeeded) << listing.Error;
        // "fields: ", then "<position> : <name> <type>".
        for (std::size_t line = 1; line < listing.Lines.size(); ++line) {
            const std::string& entry = listing.Lines[line];
            // For the entry "0 : gamescenename string" the position is the text before the first
            // space, 0, and the type is the text after the last one, string. This relies on type
            // names that contain no space.
            const std::string position = entry.substr(0, entry.find(' '));
            const std::string type = entry.substr(entry.rfind(' ') + 1);
            SCOPED_TRACE(name + " " + entry);
            CommandResult got = console.Execute("cfg.members.get " + name + " " + position);
            ASSERT_TRUE(got.Succeeded) << got.Error;
            ASSERT_EQ(got.Lines.size(), 1u);
            nlohmann::ordered_json before = nlohmann::ordered_json::parse(got.Lines[0]);
            // A string field takes its text as it is, every other field JSON.
            const std::string value = before.is_string() ? before.get<std::string>() : got.Lines[0];

            CommandResult set = console.Execute("cfg.members.set " + name + " " + position + " " + type +
                                                " " + Quoted(value));

            EXPECT_TRUE(set.Succeeded) << set.Error;
            CommandResult after = console.Execute("cfg.members.get " + name + " " + position);
            // The printed text is compared, so the value must come back in the same form as well
            // as with the same meaning.
            EXPECT_EQ(after.Lines, got.Lines);
            ++checked;
        }
    }
    EXPECT_GT(checked, 20u);
}

TEST_F(ObjectConfigConsoleCommandsTest, RefusedSetsLeaveTheFieldAsItWas) {
    // In the last case both the value and the type are wrong, and the error is about the value:
    // set.int parses its number before it looks at the field's type. With one member, position 0
    // is valid, so 1 and -1 are the nearest misses. The errors give the field's own spelling,
    // GameSceneName, whatever was typed.
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"cfg.members.set.int loadingconfig gamescenename 3",
         "cfg.members.set.int: loadingconfig.GameSceneName is of type string, not int"},
        {"cfg.members.set.bool loadingconfig 0 true",
         "cfg.members.set.bool: loadingconfig.GameSceneName is of type string, not bool"},
        {"cfg.members.set loadingconfig gamescenename int 3",
         "cfg.members.set: loadingconfig.GameSceneName is of type string, not int"},
        // The set commands compare lower-case names without cleaning them.
        {"cfg.members.set loadingconfig game_scene_name string x",
         "cfg.members.set: loadingconfig has no member 'game_scene_name'; cfg.members.printall loadingconfig "
         "lists them"},
        {"cfg.members.set loadingconfig 1 string x",
         "cfg.members.set: loadingconfig has no member at position 1; it has 1 (0 to 0)"},
        {"cfg.members.set loadingconfig -1 string x",
         "cfg.members.set: loadingconfig has no member at position -1; it has 1 (0 to 0)"},
        {"cfg.members.set nosuchconfig 0 string x",
         "cfg.members.set: there is no configuration named 'nosuchconfig'; cfg.printall lists them"},
        {"cfg.members.set.int loadingconfig gamescenename x",
         "cfg.members.set.int: argument 3 must be a whole number that fits an int, got 'x'"},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_FALSE(result.Succeeded) << test.Line;
        EXPECT_EQ(result.Error, test.Error) << test.Line;
        EXPECT_EQ(loading.GameSceneName, original) << test.Line;
    }
}

TEST_F(ObjectConfigConsoleCommandsTest, AValueTheFieldCannotHoldIsRefusedAndChangesNothing) {
    const int before = Startup::ApplicationConfig::Instance().TargetFrameRate;
    // The type given is the field's own, so these are refused for their value: 1.5 is not whole,
    // [1 is incomplete JSON, 99999999999 is above the int limit of 2147483647, and true is a bool.
    for (const char* value : {"1.5", "\\\"text\\\"", "[1", "99999999999", "true"}) {
        CommandResult result =
            console.Execute(std::string("cfg.members.set applicationconfig targetframerate int ") + value);
        EXPECT_FALSE(result.Succeeded) << value;
        EXPECT_EQ(Startup::ApplicationConfig::Instance().TargetFrameRate, before) << value;
    }
}

TEST_F(ObjectConfigConsoleCommandsTest, ConfigurationsOutOfRangeAreRefused) {
    const std::size_t count = ObjectConfig<>::GetAllConfigs().size();
    // The nearest positions outside the list: valid ones run from 0 to count - 1, so count itself
    // is already too far.
    for (std::string text : {std::string("-1"), std::to_string(count)}) {
        std::string error;
        // The parser is called directly, so its message lacks the command name that the console
        // puts in front of errors elsewhere.
        EXPECT_EQ(ObjectConfigConsoleCommands::ConfigParser::TryParse(text, error), nullptr) << text;
        EXPECT_EQ(error, "there is no configuration at position " + text + "; cfg.printall lists the " +
                             std::to_string(count));
    }
}

TEST(ObjectConfigConsoleCommandsNames, CleaningLowersAndDropsUnderscoresOrTakesTheHiddenName) {
    // Text between a < and a > is taken as the name, so <Speed>k__BackingField gives speed.
    // Without the closing bracket, x<y stays as it is. Otherwise underscores are dropped wherever
    // they stand: a_b_c gives abc.
    const struct {
        const char* Name;
        const char* Cleaned;
    } cases[] = {{"_maxSpeed", "maxspeed"},
                 {"GameSceneName", "gamescenename"},
                 {"<Speed>k__BackingField", "speed"},
                 {"a_b_c", "abc"},
                 {"x<y", "x<y"},
                 {"", ""}};
    for (const auto& test : cases) {
        EXPECT_EQ(ObjectConfigConsoleCommands::CleanName(test.Name), test.Cleaned) << test.Name;
    }
}

TEST(ObjectConfigConsoleCommandsNames, TypeNamesOfTheTable) {
    EXPECT_EQ(ConsoleTypeName<int>(), "int");
    EXPECT_EQ(ConsoleTypeName<std::string>(), "string");
    // Vectors are shown as their element type followed by brackets. In the case below, the
    // namespaces are dropped and the angle brackets become parentheses.
    EXPECT_EQ(ConsoleTypeName<std::vector<float>>(), "float[]");
    EXPECT_EQ(Detail::StripQualifiers("std::shared_ptr<Rampart::App::Levels::LevelDataBase>"),
              "shared_ptr(LevelDataBase)");
}

} // namespace
} // namespace Rampart::App::Console
