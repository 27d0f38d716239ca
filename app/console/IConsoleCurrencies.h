#pragma once
// `IConsoleCurrencies`: the game's currencies as the "meta.currency." commands see them:
// the currency configuration's list in its order, each currency known by its position
// and its asset name, with its count. The currencies belong to a later folder, which
// implements this (ConsoleCurrencies, meta/currency); the composition root names that
// implementation (game/InterfaceImplementations.cpp), so the console includes no
// currency code.

#include <string>

namespace Rampart::App::Console {

class IConsoleCurrencies {
public:
    // The game's currencies; lives for the run and reads the configuration when asked.
    static IConsoleCurrencies& Game();

    virtual ~IConsoleCurrencies() = default;

    // Positions run from 0 to one below this.
    virtual int CurrencyCount() const = 0;
    // The currency at `position`: its asset name, which keys its saved count.
    virtual std::string NameAt(int position) const = 0;
    virtual int CountAt(int position) const = 0;
    // Writes the count as the currency writes it: a saved currency stores 0 for a
    // negative value, and saves at once.
    virtual void SetCountAt(int position, int count) = 0;

protected:
    IConsoleCurrencies() = default;
    IConsoleCurrencies(const IConsoleCurrencies&) = default;
    IConsoleCurrencies& operator=(const IConsoleCurrencies&) = default;
};

} // namespace Rampart::App::Console
