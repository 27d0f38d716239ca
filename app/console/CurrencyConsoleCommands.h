#pragma once
// The "meta.currency." commands:
//
//   meta.currency.add <currency> <int>     count += int
//   meta.currency.set <currency> <int>     count = int
//   meta.currency.all.add <int>            "add" on every currency in play
//   meta.currency.all.set <int>            "set" on every currency in play
//   meta.currency.printall                 "{0} : {1}" position, name of each currency
//
// The currencies belong to the meta-progression subsystem, which the game does not
// have yet: every command checks its numbers, then reports the currencies as not
// available. `TryAddCount` is the overflow rule the "add" commands keep to once they
// have a currency to add to.

#include "app/console/CommandTable.h"

#include <string>
#include <string_view>

namespace Rampart::App::Console {

class CurrencyConsoleCommands {
public:
    static constexpr std::string_view Prefix = "meta.currency.";

    CurrencyConsoleCommands() = delete;

    static void Register(CommandTable& commands);

    // `count` + `amount` into `result`, or false (and `result` untouched) when the sum
    // does not fit an int: a count that wrapped round to a negative would be clamped to
    // 0 by the currency and lose the player's whole balance.
    static bool TryAddCount(int count, int amount, int& result);

    static std::string CurrenciesNotAvailable();
};

} // namespace Rampart::App::Console
