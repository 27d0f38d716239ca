/*
 * Drives Console through a small table of test commands. A line is split, matched to a command and
 * checked for its argument count before the handler runs. Execute returns the printed lines and
 * the error, while Submit keeps the command, its output and its error in Lines. Failures,
 * including an exception from a handler, come back as results. The console supplies help itself
 * unless the table has a command of that name.
 */
#include "app/console/Console.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Rampart::App::Console {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    ConsoleTest() {
        commands.Add({"echo", "<text>...", "prints its arguments", 0, 3, [](CommandContext& context) {
                          for (std::size_t index = 0; index < context.Count(); ++index) {
                              context.Print(context.At(index));
                          }
                          return true;
                      }});
        commands.Add({"half", "<int>", "", 1, 1, [](CommandContext& context) {
                          int value = 0;
                          if (!context.TryInt(0, value)) {
                              return false;
                          }
                          // Printed before the odd check, so that a failing command still leaves
                          // output behind; the Submit test relies on it.
                          context.Print("working");
                          if (value % 2 != 0) {
                              return context.Fail("odd numbers have no whole half");
                          }
                          context.Print(std::to_string(value / 2));
                          return true;
                      }});
        commands.Add({"throw", "", "", 0, 0, [](CommandContext&) -> bool {
                          throw std::runtime_error("asset missing");
                      }});
    }

    // Declared before the console, because members are built in this order and the console is
    // given the table. Commands added later, in the constructor body or inside a test, must still
    // be found, so the console has to work from this table and not from a copy taken at
    // construction.
    CommandTable commands;
    Console console{commands};
};

TEST_F(ConsoleTest, RunsACommandWithItsArgumentsAndReturnsWhatItPrinted) {
    CommandResult result = console.Execute("echo a \"b c\"");

    EXPECT_TRUE(result.Succeeded);
    EXPECT_EQ(result.Lines, (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(result.Error, "");
}

TEST_F(ConsoleTest, EveryKindOfFailureIsAFailedResultWithAnError) {
    // The messages differ by stage: a parse error stands alone, a refusal by the handler starts
    // with the command's name and a colon, and an exception is reported as failed. The count
    // message says argument, not arguments, when the upper limit is 1.
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"", "no command given; 'help' lists the commands"},
        {"nope 1", "unknown command 'nope'; 'help' lists the commands"},
        {"half", "half takes 1 argument, got 0: half <int>"},
        {"echo 1 2 3 4", "echo takes 0 to 3 arguments, got 4: echo <text>..."},
        {"half x", "half: argument 1 must be a whole number that fits an int, got 'x'"},
        {"half 3", "half: odd numbers have no whole half"},
        {"throw", "throw failed: asset missing"},
        {"echo \"open", "a quote opened at column 6 is never closed"},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_FALSE(result.Succeeded) << test.Line;
        EXPECT_EQ(result.Error, test.Error) << test.Line;
    }
}

TEST_F(ConsoleTest, HelpListsEveryCommandInOrder) {
    CommandResult result = console.Execute("help");

    ASSERT_TRUE(result.Succeeded);
    // A command without a description is listed without the dash, and the console's own help
    // leaves itself out of the list.
    EXPECT_EQ(result.Lines,
              (std::vector<std::string>{"echo <text>... - prints its arguments", "half <int>", "throw"}));
}

TEST_F(ConsoleTest, HelpWithACommandNameSaysWhatThatCommandDoes) {
    const struct {
        const char* Line;
        std::vector<std::string> Lines;
    } cases[] = {
        {"help echo", {"echo <text>... - prints its arguments"}},
        {"help half", {"half <int>"}},
        {"help help", {"help [<command>] - lists the commands, or says what one does"}},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_TRUE(result.Succeeded) << test.Line << ": " << result.Error;
        EXPECT_EQ(result.Lines, test.Lines) << test.Line;
    }
}

TEST_F(ConsoleTest, HelpSaysWhatIsWrongWithItsArguments) {
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"help me", "help: there is no command 'me'; 'help' lists the commands"},
        {"help echo half", "help takes 0 to 1 argument, got 2: help [<command>]"},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_FALSE(result.Succeeded) << test.Line;
        EXPECT_EQ(result.Error, test.Error) << test.Line;
        EXPECT_TRUE(result.Lines.empty()) << test.Line;
    }
}

TEST_F(ConsoleTest, ATablesOwnHelpIsRunInsteadOfTheConsoles) {
    // Accepts up to two arguments, so help a b shows the replacement at work: the console's own
    // help would refuse it.
    commands.Add({"help", "<topic>...", "", 0, 2, [](CommandContext& context) {
                      context.Print("topics: " + std::to_string(context.Count()));
                      return true;
                  }});

    for (const char* line : {"help", "help me", "help a b"}) {
        CommandResult result = console.Execute(line);
        ASSERT_TRUE(result.Succeeded) << line << ": " << result.Error;
        ASSERT_EQ(result.Lines.size(), 1u) << line;
        EXPECT_EQ(result.Lines[0].rfind("topics: ", 0), 0u) << line;
    }
}

TEST_F(ConsoleTest, SubmitKeepsTheLineItsOutputAndItsErrorForTheWindow) {
    console.Submit("half 3");

    ASSERT_EQ(console.Lines().size(), 3u);
    EXPECT_EQ(console.Lines()[0].Kind, ConsoleLineKind::Command);
    EXPECT_EQ(console.Lines()[0].Text, "half 3");
    EXPECT_EQ(console.Lines()[1].Kind, ConsoleLineKind::Output);
    EXPECT_EQ(console.Lines()[1].Text, "working");
    EXPECT_EQ(console.Lines()[2].Kind, ConsoleLineKind::Error);
    EXPECT_EQ(console.Lines()[2].Text, "half: odd numbers have no whole half");
}

TEST_F(ConsoleTest, KeepsOnlyTheNewestLines) {
    // Each submit keeps two lines, the command and its output, so twice the limit is produced and
    // the older half is dropped. With a limit of 4, echo 0 to echo 3 would leave echo 2, 2, echo
    // 3, 3, and the front has index 4 / 2 = 2.
    for (std::size_t index = 0; index < Console::MaxKeptLines; ++index) {
        console.Submit("echo " + std::to_string(index));
    }

    ASSERT_EQ(console.Lines().size(), Console::MaxKeptLines);
    EXPECT_EQ(console.Lines().back().Text, std::to_string(Console::MaxKeptLines - 1));
    EXPECT_EQ(console.Lines().front().Text, "echo " + std::to_string(Console::MaxKeptLines / 2));
}

TEST(CommandTableTest, RefusesCommandsItCouldNotRunAndKeepsItsCommands) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    CommandTable commands;
    auto ok = [](CommandContext&) {
        return true;
    };
    commands.Add({"a", "", "", 0, 0, ok});

    // Refused in turn: a name already taken, an empty name, a name with a blank, a minimum above
    // the maximum, and a null handler. Each leaves one log entry, which makes 5.
    commands.Add({"a", "", "", 0, 0, ok});
    commands.Add({"", "", "", 0, 0, ok});
    commands.Add({"b c", "", "", 0, 0, ok});
    commands.Add({"d", "", "", 2, 1, ok});
    commands.Add({"e", "", "", 0, 0, nullptr});

    ASSERT_EQ(commands.Commands().size(), 1u);
    EXPECT_EQ(commands.Commands()[0].Name, "a");
    EXPECT_EQ(log.Entries().size(), 5u);
}

} // namespace
} // namespace Rampart::App::Console
