#pragma once
// `MultiplePrice`: several prices paid together. Affordable when every part is (so an
// empty list is); buying pays every part in order without asking, so ask first.

#include "meta/currency/IPrice.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class MultiplePrice : public IPrice {
public:
    MultiplePrice() = default;
    explicit MultiplePrice(std::vector<std::shared_ptr<IPrice>> prices) : _prices(std::move(prices)) {}

    // Set in the asset; never holds null when read (IPrice.h).
    std::vector<std::shared_ptr<IPrice>> _prices;

    // A null part made in code is a broken contract: the whole is not affordable.
    bool IsCanBuy() const override;
    // A null part made in code is skipped, with the broken contract logged.
    void Buy() override;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("_prices", &MultiplePrice::_prices)); }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
