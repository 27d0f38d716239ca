/*
 * Adds commands that list currencies and change their counts, for one currency or the whole list.
 * Register binds each handler to a currencies object through Over, and the handler reads the
 * line's arguments from its CommandContext. Handlers turn the arguments into positions and numbers
 * first and write last, through Write, so a refused line leaves the counts as they were. Additions
 * pass through TrySum and the overflow check of TryAddCount; sets hand over the given number as it
 * is.
 */
#include "app/console/CurrencyConsoleCommands.h"

#include "app/console/CommandParser.h"
#include "app/console/IConsoleCurrencies.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

namespace Rampart::App::Console {
namespace {

std::string Full(std::string_view name) {
    return std::string(CurrencyConsoleCommands::Prefix) + std::string(name);
}

// The currency's count after adding `amount`, or a refusal naming it.
bool TrySum(CommandContext& context, const IConsoleCurrencies& currencies, int position, int amount,
            int& sum) {
    const int count = currencies.CountAt(position);
    if (!CurrencyConsoleCommands::TryAddCount(count, amount, sum)) {
        return context.Fail(
            fmt::format("{0} holds {1}: adding {2} would pass the limits of an int; nothing changed",
                        currencies.NameAt(position), count, amount));
    }
    return true;
}

// Reads the count back after storing it, so the printed number is the one the currency kept:
// setting -5 on a saved currency prints 0.
void Write(CommandContext& context, IConsoleCurrencies& currencies, int position, int count) {
    currencies.SetCountAt(position, count);
    context.Print(fmt::format("{0} : {1}", currencies.NameAt(position), currencies.CountAt(position)));
}

bool Add(CommandContext& context, IConsoleCurrencies& currencies) {
    int position = 0;
    int amount = 0;
    std::string error;
    // The currency is resolved before the number, so when both are wrong the error is about the
    // currency.
    if (!CurrencyConsoleCommands::CurrencyParser::TryParse(currencies, context.At(0), position, error)) {
        return context.Fail(error);
    }
    int sum = 0;
    // TryInt must come first, because TrySum uses the amount it reads.
    if (!context.TryInt(1, amount) || !TrySum(context, currencies, position, amount, sum)) {
        return false;
    }
    Write(context, currencies, position, sum);
    return true;
}

bool Set(CommandContext& context, IConsoleCurrencies& currencies) {
    int position = 0;
    int value = 0;
    std::string error;
    if (!CurrencyConsoleCommands::CurrencyParser::TryParse(currencies, context.At(0), position, error)) {
        return context.Fail(error);
    }
    if (!context.TryInt(1, value)) {
        return false;
    }
    Write(context, currencies, position, value);
    return true;
}

// Every sum is worked out before any is written, so a refusal changes nothing.
bool AddToAll(CommandContext& context, IConsoleCurrencies& currencies) {
    int amount = 0;
    if (!context.TryInt(0, amount)) {
        return false;
    }
    std::vector<int> sums(static_cast<std::size_t>(currencies.CurrencyCount()));
    for (int position = 0; position < currencies.CurrencyCount(); ++position) {
        // With counts 5 and 2147483647 and an amount of 1, the second sum is refused here and the
        // first currency still holds 5.
        if (!TrySum(context, currencies, position, amount, sums[static_cast<std::size_t>(position)])) {
            return false;
        }
    }
    for (int position = 0; position < currencies.CurrencyCount(); ++position) {
        Write(context, currencies, position, sums[static_cast<std::size_t>(position)]);
    }
    return true;
}

bool SetAll(CommandContext& context, IConsoleCurrencies& currencies) {
    int value = 0;
    if (!context.TryInt(0, value)) {
        return false;
    }
    for (int position = 0; position < currencies.CurrencyCount(); ++position) {
        Write(context, currencies, position, value);
    }
    return true;
}

bool PrintAll(CommandContext& context, IConsoleCurrencies& currencies) {
    for (int position = 0; position < currencies.CurrencyCount(); ++position) {
        context.Print(fmt::format("{0} : {1}", position, currencies.NameAt(position)));
    }
    return true;
}

// The table's handler running `run` over `currencies`.
ConsoleCommand::Handler Over(IConsoleCurrencies& currencies,
                             bool (*run)(CommandContext&, IConsoleCurrencies&)) {
    // The function pointer is copied, since the parameter is gone by the time the handler is
    // called; the currencies are held by reference, so each call works on their current counts.
    return [&currencies, run](CommandContext& context) {
        return run(context, currencies);
    };
}

} // namespace

bool CurrencyConsoleCommands::TryAddCount(int count, int amount, int& result) {
    // Each test compares the count with the limit less the amount, because adding first could
    // overflow, which is undefined for int. With an amount of 10 the largest count accepted is
    // 2147483637; with -1 the smallest is -2147483647. An amount of 0 fits any count.
    if ((amount > 0 && count > std::numeric_limits<int>::max() - amount) ||
        (amount < 0 && count < std::numeric_limits<int>::min() - amount)) {
        return false;
    }
    result = count + amount;
    return true;
}

bool CurrencyConsoleCommands::CurrencyParser::TryParse(const IConsoleCurrencies& currencies,
                                                       std::string_view text, int& position,
                                                       std::string& error) {
    const int count = currencies.CurrencyCount();
    int index = 0;
    // Text that reads as a whole number is settled in this branch, so a currency whose name is a
    // number can be reached only by its position.
    if (CommandParser::TryParseInt(text, index)) {
        if (index < 0 || index >= count) {
            error = fmt::format("there is no currency at position {0}; positions run from 0 to {1}", index,
                                count - 1);
            return false;
        }
        position = index;
        return true;
    }
    for (int i = 0; i < count; ++i) {
        if (currencies.NameAt(i) == text) {
            position = i;
            return true;
        }
    }
    error = fmt::format("there is no currency named '{0}'; {1}printall lists them (names are case-sensitive)",
                        text, Prefix);
    return false;
}

void CurrencyConsoleCommands::Register(CommandTable& commands) {
    Register(commands, IConsoleCurrencies::Game());
}

void CurrencyConsoleCommands::Register(CommandTable& commands, IConsoleCurrencies& currencies) {
    commands.Add({Full("add"), "<currency> <int>", "adds to a currency", 2, 2, Over(currencies, Add)});
    commands.Add({Full("set"), "<currency> <int>", "sets a currency", 2, 2, Over(currencies, Set)});
    commands.Add({Full("all.add"), "<int>", "adds to every currency", 1, 1, Over(currencies, AddToAll)});
    commands.Add({Full("all.set"), "<int>", "sets every currency", 1, 1, Over(currencies, SetAll)});
    commands.Add({Full("printall"), "", "lists the currencies", 0, 0, Over(currencies, PrintAll)});
}

} // namespace Rampart::App::Console
