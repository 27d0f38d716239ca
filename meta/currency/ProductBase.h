#pragma once
// `ProductBase<T, T1>`: the product of a reward kind T and a price kind T1, both set in
// the asset and held as shared pointers (a copy of the product shares them). Buying asks
// the price first (through the virtual CanBuy), then pays it and takes the reward when
// one is set. A product without a price can only come from code, and is a broken
// contract: it cannot be bought (sooner than give its reward away).

#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "meta/currency/IPrice.h"
#include "meta/currency/IProduct.h"
#include "meta/currency/IReward.h"

#include <memory>
#include <tuple>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

template <class T, class T1>
class ProductBase : public IProduct {
public:
    // Set in the asset.
    std::shared_ptr<T> _reward;
    std::shared_ptr<T1> _price;

    IReward* Reward() const override { return _reward.get(); }
    IPrice* Price() const override { return _price.get(); }

    bool CanBuy() const override {
        if (!_price) {
            Engine::ContractFailed("A product without a price cannot be bought; give it one (Free for nothing)");
            return false;
        }
        return _price->IsCanBuy();
    }

    bool TryBuy() override {
        if (!CanBuy()) {
            return false;
        }
        _price->Buy();
        if (_reward) {
            _reward->TakeReward();
        }
        return true;
    }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("_reward", &ProductBase::_reward),
                               Engine::Field("_price", &ProductBase::_price));
    }

protected:
    ProductBase() = default;
    ProductBase(std::shared_ptr<T> reward, std::shared_ptr<T1> price)
        : _reward(std::move(reward)), _price(std::move(price)) {}
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
