/*
 * Drives the console window host as a typing user would: lines go in through Submit, and the
 * checks read back what the host shows through Lines and what it remembers through its history
 * accessors. Three of the tests put the host over a table with a single echo command, so the
 * expected output can be worked out by hand. The last one goes through CreateIfEnabled instead and
 * checks which configurations yield a host.
 */
#include "app/console/ConsoleWindowHost.h"

#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Rampart::App::Console {
namespace {

using Engine::ConsoleOutputKind;

CommandTable EchoCommands() {
    CommandTable commands;
    // Count and At cover the arguments without the command's name: echo a "b c" prints a, then b
    // c.
    commands.Add({"echo", "<text>...", "prints its arguments", 0, 3, [](CommandContext& context) {
                      for (std::size_t index = 0; index < context.Count(); ++index) {
                          context.Print(context.At(index));
                      }
                      return true;
                  }});
    return commands;
}

// Copies the entries from index 0, the oldest, to the newest, so that one expectation can compare
// the whole history.
std::vector<std::string> History(const ConsoleWindowHost& host) {
    std::vector<std::string> history;
    for (std::size_t index = 0; index < host.HistoryCount(); ++index) {
        history.emplace_back(host.HistoryAt(index));
    }
    return history;
}

// Keeps the kind beside the text, so that an error shown as plain output would fail the
// comparison.
std::vector<std::pair<ConsoleOutputKind, std::string>> Lines(const ConsoleWindowHost& host) {
    std::vector<std::pair<ConsoleOutputKind, std::string>> lines;
    for (const Engine::ConsoleOutputLine& line : host.Lines()) {
        lines.emplace_back(line.Kind, line.Text);
    }
    return lines;
}

TEST(ConsoleWindowHostTest, SubmittedLinesRunAndTheirOutputAndHistoryAppear) {
    ConsoleWindowHost host(EchoCommands());
    host.Submit("echo a \"b c\"");
    host.Submit("   ");
    host.Submit("nope");
    host.Submit("nope");

    EXPECT_EQ(Lines(host),
              (std::vector<std::pair<ConsoleOutputKind, std::string>>{
                  {ConsoleOutputKind::Command, "echo a \"b c\""},
                  {ConsoleOutputKind::Output, "a"},
                  {ConsoleOutputKind::Output, "b c"},
                  {ConsoleOutputKind::Command, "nope"},
                  {ConsoleOutputKind::Error, "unknown command 'nope'; 'help' lists the commands"},
                  {ConsoleOutputKind::Command, "nope"},
                  {ConsoleOutputKind::Error, "unknown command 'nope'; 'help' lists the commands"},
              }));
    // A blank line runs nothing; a repeat of the newest entry does not fill the history.
    EXPECT_EQ(History(host), (std::vector<std::string>{"echo a \"b c\"", "nope"}));
}

TEST(ConsoleWindowHostTest, KeepsTheNewestHistoryAndFollowsTheConsolesLineLimit) {
    ConsoleWindowHost host(EchoCommands());
    // One echo adds two lines, the command and its output, so this many submissions produce twice
    // what is kept. With a limit of 10, submissions 0 to 9 make 20 lines; the last 10 begin with
    // the command line of submission 5, which is entered / 2. This needs an even limit: an odd one
    // would cut between a command and its output.
    const std::size_t entered = Console::MaxKeptLines;
    for (std::size_t index = 0; index < entered; ++index) {
        host.Submit("echo " + std::to_string(index));
    }
    ASSERT_EQ(host.HistoryCount(), ConsoleWindowHost::MaxHistory);
    // The oldest entries are dropped first, so index 0 holds the earliest of the last MaxHistory
    // submissions.
    EXPECT_EQ(host.HistoryAt(0), "echo " + std::to_string(entered - ConsoleWindowHost::MaxHistory));
    EXPECT_EQ(host.HistoryAt(host.HistoryCount() - 1), "echo " + std::to_string(entered - 1));

    ASSERT_EQ(host.Lines().size(), Console::MaxKeptLines);
    EXPECT_EQ(host.Lines().back().Text, std::to_string(entered - 1));
    EXPECT_EQ(host.Lines().front().Text, "echo " + std::to_string(entered / 2));
}

TEST(ConsoleWindowHostTest, AHistoryIndexPastTheEndIsRefused) {
    ConsoleWindowHost host(EchoCommands());
    host.Submit("echo");
    // Both objects must exist before the refused read, which logs an error naming HistoryAt. The
    // valid index is read afterwards to show that the refusal left the history usable.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    EXPECT_EQ(host.HistoryAt(1), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "HistoryAt"));
    EXPECT_EQ(host.HistoryAt(0), "echo");
}

TEST(ConsoleWindowHostTest, ExistsOnlyWhereTheConfigurationEnablesTheConsole) {
    const auto configOf = [](const char* text) {
        return Engine::Json::Parse<ConsoleConfig>(text, "ConsoleConfig.json");
    };
    EXPECT_EQ(ConsoleWindowHost::CreateIfEnabled(
                  configOf(R"({"_enableDebugConsole": false, "_isAutoEnableIfDebugBuild": false})")),
              nullptr);
    auto forced = ConsoleWindowHost::CreateIfEnabled(
        configOf(R"({"_enableDebugConsole": true, "_isAutoEnableIfDebugBuild": false})"));
    ASSERT_NE(forced, nullptr);

    // The host made this way has the game's commands.
    forced->Submit("help");
    ASSERT_GT(forced->Lines().size(), 1u);
    EXPECT_EQ(forced->Lines()[1].Kind, ConsoleOutputKind::Output);
    const bool listsTheCurrencies =
        std::any_of(forced->Lines().begin(), forced->Lines().end(),
                    [](const auto& line) { return line.Text.find("meta.currency.") != std::string::npos; });
    EXPECT_TRUE(listsTheCurrencies);

    // With the automatic flag alone the outcome depends on the build, so the expectation asks
    // IsDevelopmentBuild and holds either way.
    const auto automatic = configOf(R"({"_enableDebugConsole": false, "_isAutoEnableIfDebugBuild": true})");
    EXPECT_EQ(ConsoleWindowHost::CreateIfEnabled(automatic) != nullptr, ConsoleConfig::IsDevelopmentBuild());
}

} // namespace
} // namespace Rampart::App::Console
