#pragma once
// `LimitedCurrency`: a saved currency with a ceiling; a write above `MaxCount` stores
// `MaxCount`, so the saved count lies in [0, MaxCount] (0 when MaxCount is negative).
// A count saved before the ceiling was lowered reads as saved until the next write.

#include "meta/currency/Currency.h"

#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class LimitedCurrency : public Currency {
public:
    using Currency::Currency;

    // Set in the asset: the largest count it may hold.
    int MaxCount = 0;

    void SetCount(int value) override;

    static constexpr auto Fields() {
        return std::tuple_cat(Currency::Fields(),
                              std::make_tuple(Engine::Field("MaxCount", &LimitedCurrency::MaxCount)));
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
