#pragma once
// `ConsoleCurrencies`: the currencies that the developer console's "meta.currency."
// commands act on (IConsoleCurrencies): the entries of CurrencyConfig::UsedInGame, read
// at every call, or a list of the caller's. Counts are read and written through the
// currencies themselves, so every clamp, save and CountChanged of theirs applies.

#include "app/console/IConsoleCurrencies.h"
#include "meta/currency/Currency.h"

#include <memory>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class ConsoleCurrencies final : public ::Rampart::App::Console::IConsoleCurrencies {
public:
    using List = std::vector<std::shared_ptr<Currency>>;

    // The configuration's currencies.
    ConsoleCurrencies() = default;
    // `currencies`, which must outlive this and hold no null entry.
    explicit ConsoleCurrencies(const List& currencies) : _currencies(&currencies) {}

    int CurrencyCount() const override;
    std::string NameAt(int position) const override;
    int CountAt(int position) const override;
    void SetCountAt(int position, int count) override;

private:
    const List& Currencies() const;
    Currency& At(int position) const;

    const List* _currencies = nullptr;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
