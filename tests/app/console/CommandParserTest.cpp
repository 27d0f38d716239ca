/*
 * Table tests for the three parts of CommandParser: splitting a line into words, and reading an
 * int or a bool from one word. They share one contract: success overwrites the output, and failure
 * returns false and leaves it as it was. The output therefore starts with a known value before a
 * call.
 */
#include "app/console/CommandParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Rampart::App::Console {
namespace {

struct SplitCase {
    const char* Line;
    std::vector<std::string> Words;
};

TEST(CommandParserTest, SplitsAtBlanksAndKeepsQuotedWordsWhole) {
    // An empty pair of quotes still gives a word, so cfg.members.set gets four arguments here.
    // Inside quotes, a backslash before a quote or another backslash is dropped, while \n stays as
    // two characters.
    const SplitCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"cfg.printall", {"cfg.printall"}},
        {"  main.levels.load\t 3  ", {"main.levels.load", "3"}},
        {"main.levels.load \"Level One\"", {"main.levels.load", "Level One"}},
        {"cfg.members.set a b string \"\"", {"cfg.members.set", "a", "b", "string", ""}},
        {R"(x "say \"hi\"" "back\\slash" "keep \n")", {"x", "say \"hi\"", "back\\slash", "keep \\n"}},
    };
    for (const SplitCase& test : cases) {
        std::vector<std::string> words{"stale"};
        std::string error;
        ASSERT_TRUE(CommandParser::TrySplit(test.Line, words, error)) << test.Line << ": " << error;
        EXPECT_EQ(words, test.Words) << test.Line;
    }
}

TEST(CommandParserTest, UnclosedQuoteIsRefusedAndLeavesTheWordsAlone) {
    std::vector<std::string> words{"kept"};
    std::string error;

    EXPECT_FALSE(CommandParser::TrySplit("load \"Level One", words, error));
    // Columns count from 1: four letters and a blank come before the quote, which puts it at 6.
    EXPECT_EQ(error, "a quote opened at column 6 is never closed");
    EXPECT_EQ(words, std::vector<std::string>{"kept"});
}

TEST(CommandParserTest, ReadsOnlyWholeNumbersThatFitAnInt) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 by itself does not fit an
    // int.
    const struct {
        const char* Text;
        bool Accepted;
        int Value;
    } cases[] = {
        {"0", true, 0},
        {"-5", true, -5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"", false, 0},
        {"+1", false, 0},
        {"1.5", false, 0},
        {"3x", false, 0},
        {" 3", false, 0},
        {"0x10", false, 0},
    };
    for (const auto& test : cases) {
        int value = 77;
        EXPECT_EQ(CommandParser::TryParseInt(test.Text, value), test.Accepted) << test.Text;
        EXPECT_EQ(value, test.Accepted ? test.Value : 77) << test.Text;
    }
}

TEST(CommandParserTest, ReadsTruthValuesInAnyCaseOnly) {
    const struct {
        const char* Text;
        bool Accepted;
        bool Value;
    } cases[] = {{"true", true, true}, {"FALSE", true, false}, {"True", true, true},
                 {"1", false, false},  {"yes", false, false},  {"", false, false}};
    for (const auto& test : cases) {
        bool value = false;
        // Starting from the opposite value shows that a successful read really wrote its result.
        bool before = !test.Value;
        value = before;
        EXPECT_EQ(CommandParser::TryParseBool(test.Text, value), test.Accepted) << test.Text;
        EXPECT_EQ(value, test.Accepted ? test.Value : before) << test.Text;
    }
}

} // namespace
} // namespace Rampart::App::Console
