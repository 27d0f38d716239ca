#pragma once
// The "meta.currency." commands over the game's currencies (IConsoleCurrencies: the
// currency configuration's list, in order):
//
//   meta.currency.add <currency> <int>     count += int
//   meta.currency.set <currency> <int>     count = int
//   meta.currency.all.add <int>            "add" on every currency
//   meta.currency.all.set <int>            "set" on every currency
//   meta.currency.printall                 "{0} : {1}" position, name of each currency
//
// A currency argument is its position in the list or its asset name, exactly (case
// matters); any other is refused and nothing changes. A count is written as the
// currency writes it (a saved currency stores 0 for a negative value) and saved at once;
// each changed currency is printed as "{name} : {count}". The "add" commands keep to
// `TryAddCount`: a sum that does not fit an int is refused, and "all.add" refuses the
// whole line before it changes anything.

#include "app/console/CommandTable.h"

#include <string>
#include <string_view>

namespace Rampart::App::Console {

class IConsoleCurrencies;

class CurrencyConsoleCommands {
public:
    static constexpr std::string_view Prefix = "meta.currency.";

    CurrencyConsoleCommands() = delete;

    // The commands over the game's currencies.
    static void Register(CommandTable& commands);
    // The commands over `currencies`, which must outlive the table.
    static void Register(CommandTable& commands, IConsoleCurrencies& currencies);

    // `count` + `amount` into `result`, or false (and `result` untouched) when the sum
    // does not fit an int: a count that wrapped round to a negative would be clamped to
    // 0 by the currency and lose the player's whole balance.
    static bool TryAddCount(int count, int amount, int& result);

    // The currency argument: a whole number is a position in the list, other text the
    // first currency of exactly that name. On no match returns false with `error` set.
    class CurrencyParser {
    public:
        CurrencyParser() = delete;
        static bool TryParse(const IConsoleCurrencies& currencies, std::string_view text, int& position,
                             std::string& error);
    };
};

} // namespace Rampart::App::Console
