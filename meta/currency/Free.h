#pragma once
// `Free`: nothing to pay; always affordable.

#include "meta/currency/IPrice.h"

#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class Free : public IPrice {
public:
    bool IsCanBuy() const override { return true; }
    void Buy() override {}

    static constexpr auto Fields() { return std::make_tuple(); }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
