#pragma once
// `RuntimeCurrency`: an in-fight currency. Its count lives in memory for the run of the
// application (the loaded asset keeps it across scenes) and is never saved: it starts at
// StartCount on its first read and takes any value written, negative ones too. The
// money-tower popup sets it back to 0 through the currency hub.

#include "meta/currency/Currency.h"

#include <optional>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class RuntimeCurrency : public Currency {
public:
    using Currency::Currency;

    int Count() const override;
    void SetCount(int value) override;

private:
    // Empty until the first read or write.
    mutable std::optional<int> _count;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
