/*
 * Runs the meta.currency commands as typed lines and checks their printed lines, their error texts
 * and the counts they leave behind. The fixture owns a list of three currencies that the commands
 * and the checks share, so a change made through the console is read straight off the list. Saved
 * currencies stop at zero while the in-fight one may go negative, and a refused command must leave
 * the whole list as it was. Separate tests cover the overflow check by itself, the saving of a
 * written count and the registration that uses the shipped configuration.
 */
#include "app/console/CurrencyConsoleCommands.h"

#include "app/console/Console.h"
#include "app/saving/SaveSystem.h"
#include "meta/currency/ConsoleCurrencies.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Rampart::App::Console {
namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::ConsoleCurrencies;
using Corvane::Rampart::Core::Meta::Economic::Currencies::Currency;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RuntimeCurrency;
using Strings = std::vector<std::string>;

constexpr int Max = std::numeric_limits<int>::max();
constexpr int Min = std::numeric_limits<int>::min();

TEST(CurrencyConsoleCommandsTest, AdditionsThatWouldOverflowAreRefusedAndLeaveTheResultAlone) {
    // The pairs sit on both sides of the limits: Max - 1 plus 1 lands exactly on Max and fits, Max
    // plus 1 does not. Max plus Min is -1 and fits, since operands of opposite sign cannot
    // overflow, while -1 plus Min falls one below the range.
    const struct {
        int Count;
        int Amount;
        bool Fits;
    } cases[] = {{0, 5, true},     {10, -3, true},   {Max - 1, 1, true}, {Max, 1, false}, {1, Max, false},
                 {Min, -1, false}, {-1, Min, false}, {Max, Min, true},   {0, Min, true}};
    for (const auto& test : cases) {
        // A value that none of the sums gives, so a write to the result on refusal would show.
        int result = 42;
        EXPECT_EQ(CurrencyConsoleCommands::TryAddCount(test.Count, test.Amount, result), test.Fits)
            << test.Count << " + " << test.Amount;
        // The sum is computed only for pairs that fit; adding the others here would itself be
        // signed overflow, which is undefined in C++.
        EXPECT_EQ(result, test.Fits ? test.Count + test.Amount : 42) << test.Count << " + " << test.Amount;
    }
}

// Two saved currencies and an in-fight one, in the console's order, on an in-memory store.
class CurrencyCommandsTest : public RampartTests::CurrencyFixture {
protected:
    using Counts = std::array<int, 3>;

    // The members below are already built when this body runs: currencies and console were made
    // over an empty list and an empty table. They still see what is added here, so the list and
    // the table have to stay the same objects for the fixture's lifetime.
    CurrencyCommandsTest() {
        for (const char* name : {"Money", "Gems"}) {
            list.push_back(std::make_shared<Currency>(name));
        }
        list.push_back(std::make_shared<RuntimeCurrency>("FightMoney"));
        CurrencyConsoleCommands::Register(commands, currencies);
    }

    // Needs as many counts as there are currencies; position i in the array is position i in the
    // console's listing.
    void SetCounts(const Counts& counts) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->SetCount(counts[i]);
        }
    }
    Counts CountsNow() const { return {list[0]->Count(), list[1]->Count(), list[2]->Count()}; }

    // Declared before currencies, as commands is before console, because the later member is
    // initialised from the earlier one and is destroyed first.
    ConsoleCurrencies::List list;
    ConsoleCurrencies currencies{list};
    CommandTable commands;
    Console console{commands};
};

TEST_F(CurrencyCommandsTest, CommandsChangeTheNamedCurrenciesOrRefuseAndChangeNothing) {
    const Counts start{100, 5, 0};
    // A number names a currency by position, other text by exact name. Adding -10 to the 5 gems
    // would give -5, which a saved currency holds as 0, while FightMoney keeps -5. In the refused
    // all.add, Money at 100 could have taken the 1, yet it stays at 100: the sums are checked for
    // the whole list before a count is written.
    const struct {
        const char* Line;
        Counts Before;
        Counts After;
        // What it printed, or why it was refused.
        Strings Lines;
        // Null marks a case that must succeed; otherwise the text must match the whole error,
        // command name included.
        const char* Error;
    } cases[] = {
        {"meta.currency.add Money 50", start, {150, 5, 0}, {"Money : 150"}, nullptr},
        {"meta.currency.add 1 -10", start, {100, 0, 0}, {"Gems : 0"}, nullptr},
        {"meta.currency.set Money -5", start, {0, 5, 0}, {"Money : 0"}, nullptr},
        {"meta.currency.set FightMoney -5", start, {100, 5, -5}, {"FightMoney : -5"}, nullptr},
        {"meta.currency.all.add 7", start, {107, 12, 7}, {"Money : 107", "Gems : 12", "FightMoney : 7"},
         nullptr},
        {"meta.currency.all.set 3", start, {3, 3, 3}, {"Money : 3", "Gems : 3", "FightMoney : 3"}, nullptr},
        {"meta.currency.printall", start, start, {"0 : Money", "1 : Gems", "2 : FightMoney"}, nullptr},
        {"meta.currency.add Money 1", {Max, 5, 0}, {Max, 5, 0}, {},
         "meta.currency.add: Money holds 2147483647: adding 1 would pass the limits of an int; nothing "
         "changed"},
        {"meta.currency.all.add 1", {100, Max, 0}, {100, Max, 0}, {},
         "meta.currency.all.add: Gems holds 2147483647: adding 1 would pass the limits of an int; nothing "
         "changed"},
        {"meta.currency.set money 5", start, start, {},
         "meta.currency.set: there is no currency named 'money'; meta.currency.printall lists them "
         "(names are case-sensitive)"},
        {"meta.currency.add Coins 5", start, start, {},
         "meta.currency.add: there is no currency named 'Coins'; meta.currency.printall lists them "
         "(names are case-sensitive)"},
        {"meta.currency.set 3 5", start, start, {},
         "meta.currency.set: there is no currency at position 3; positions run from 0 to 2"},
        {"meta.currency.add Money 99999999999", start, start, {},
         "meta.currency.add: argument 2 must be a whole number that fits an int, got '99999999999'"},
        {"meta.currency.all.set x", start, start, {},
         "meta.currency.all.set: argument 1 must be a whole number that fits an int, got 'x'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Line);
        // Cases share one fixture, so the counts are set anew before every line and no case
        // depends on the one before it.
        SetCounts(test.Before);
        const CommandResult result = console.Execute(test.Line);
        EXPECT_EQ(result.Succeeded, test.Error == nullptr);
        EXPECT_EQ(result.Error, test.Error == nullptr ? "" : test.Error);
        if (test.Error == nullptr) {
            EXPECT_EQ(result.Lines, test.Lines);
        }
        EXPECT_EQ(CountsNow(), test.After);
    }
}

TEST_F(CurrencyCommandsTest, AWrittenCountIsOnFileAtOnce) {
    ASSERT_TRUE(console.Execute("meta.currency.set Gems -5").Succeeded);
    // The fallback of -1 tells a missing entry from a stored 0. The stored value is the count
    // after the limit at zero, not the -5 that was typed.
    EXPECT_EQ(Saving::SaveSystem::Load<int>("Currency.Gems", -1), 0);
    // Position 0 is Money, which starts from 0 here, so 25 must be stored. Nothing between the
    // command and the load asks for a save.
    ASSERT_TRUE(console.Execute("meta.currency.add 0 25").Succeeded);
    EXPECT_EQ(Saving::SaveSystem::Load<int>("Currency.Money", -1), 25);
}

// The game's own registration lists the shipped currency configuration.
TEST(CurrencyConsoleCommandsTest, TheGamesCommandsListTheConfiguredCurrencies) {
    CommandTable commands;
    // This overload is given no currency list, so the names and their order come from the
    // configuration; reordering it would change the positions people type.
    CurrencyConsoleCommands::Register(commands);
    Console console(commands);
    const CommandResult result = console.Execute("meta.currency.printall");
    ASSERT_TRUE(result.Succeeded) << result.Error;
    EXPECT_EQ(result.Lines, (Strings{"0 : Money", "1 : Gems", "2 : Stars"}));
}

} // namespace
} // namespace Rampart::App::Console
