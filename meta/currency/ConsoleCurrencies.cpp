/*
 * Turns a position into a live currency and passes the read or write on to it. The list is chosen
 * anew on each call and nothing is copied.
 */
#include "meta/currency/ConsoleCurrencies.h"

#include "meta/currency/CurrencyConfig.h"

#include <cstddef>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

const ConsoleCurrencies::List& ConsoleCurrencies::Currencies() const {
    return _currencies != nullptr ? *_currencies : CurrencyConfig::Instance().UsedInGame;
}

// The cast makes a negative position a huge index, so at() throws std::out_of_range for it as for
// one past the end.
Currency& ConsoleCurrencies::At(int position) const {
    return *Currencies().at(static_cast<std::size_t>(position));
}

int ConsoleCurrencies::CurrencyCount() const {
    return static_cast<int>(Currencies().size());
}

std::string ConsoleCurrencies::NameAt(int position) const {
    return At(position).Name();
}

int ConsoleCurrencies::CountAt(int position) const {
    return At(position).Count();
}

void ConsoleCurrencies::SetCountAt(int position, int count) {
    At(position).SetCount(count);
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
