#include "app/console/CurrencyConsoleCommands.h"

#include "app/console/Console.h"

#include <gtest/gtest.h>

#include <limits>

namespace Rampart::App::Console {
namespace {

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

TEST(CurrencyConsoleCommandsTest, AdditionsThatWouldOverflowAreRefusedAndLeaveTheResultAlone) {
    const struct {
        int Count;
        int Amount;
        bool Fits;
    } cases[] = {{0, 5, true},     {10, -3, true},   {Max - 1, 1, true}, {Max, 1, false}, {1, Max, false},
                 {Min, -1, false}, {-1, Min, false}, {Max, Min, true},   {0, Min, true}};
    for (const auto& test : cases) {
        int result = 42;
        EXPECT_EQ(CurrencyConsoleCommands::TryAddCount(test.Count, test.Amount, result), test.Fits)
            << test.Count << " + " << test.Amount;
        EXPECT_EQ(result, test.Fits ? test.Count + test.Amount : 42) << test.Count << " + " << test.Amount;
    }
}

TEST(CurrencyConsoleCommandsTest, CommandsCheckTheirNumbersThenReportTheCurrenciesAsNotAvailable) {
    CommandTable commands;
    CurrencyConsoleCommands::Register(commands);
    Console console(commands);
    const struct {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"meta.currency.add Money 99999999999",
         "meta.currency.add: argument 2 must be a whole number that fits an int, got '99999999999'"},
        {"meta.currency.all.set x",
         "meta.currency.all.set: argument 1 must be a whole number that fits an int, got 'x'"},
        {"meta.currency.set Nope -5", "meta.currency.set: not available: this build has no currencies yet"},
        {"meta.currency.printall", "meta.currency.printall: not available: this build has no currencies yet"},
    };
    for (const auto& test : cases) {
        CommandResult result = console.Execute(test.Line);
        EXPECT_FALSE(result.Succeeded) << test.Line;
        EXPECT_EQ(result.Error, test.Error) << test.Line;
    }
}

} // namespace
} // namespace Rampart::App::Console
