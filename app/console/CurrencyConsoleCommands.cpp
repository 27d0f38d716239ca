#include "app/console/CurrencyConsoleCommands.h"

#include <limits>

namespace Rampart::App::Console {
namespace {

std::string Full(std::string_view name) {
    return std::string(CurrencyConsoleCommands::Prefix) + std::string(name);
}

// Checks the number at `index`, then refuses: there is no currency to change.
template <std::size_t NumberIndex>
bool RefuseAfterNumber(CommandContext& context) {
    int value = 0;
    if (!context.TryInt(NumberIndex, value)) {
        return false;
    }
    return context.Fail(CurrencyConsoleCommands::CurrenciesNotAvailable());
}

bool PrintAll(CommandContext& context) {
    return context.Fail(CurrencyConsoleCommands::CurrenciesNotAvailable());
}

} // namespace

bool CurrencyConsoleCommands::TryAddCount(int count, int amount, int& result) {
    if ((amount > 0 && count > std::numeric_limits<int>::max() - amount) ||
        (amount < 0 && count < std::numeric_limits<int>::min() - amount)) {
        return false;
    }
    result = count + amount;
    return true;
}

std::string CurrencyConsoleCommands::CurrenciesNotAvailable() {
    return "not available: this build has no currencies yet";
}

void CurrencyConsoleCommands::Register(CommandTable& commands) {
    commands.Add({Full("add"), "<currency> <int>", "adds to a currency", 2, 2, RefuseAfterNumber<1>});
    commands.Add({Full("set"), "<currency> <int>", "sets a currency", 2, 2, RefuseAfterNumber<1>});
    commands.Add({Full("all.add"), "<int>", "adds to every currency", 1, 1, RefuseAfterNumber<0>});
    commands.Add({Full("all.set"), "<int>", "sets every currency", 1, 1, RefuseAfterNumber<0>});
    commands.Add({Full("printall"), "", "lists the currencies", 0, 0, PrintAll});
}

} // namespace Rampart::App::Console
