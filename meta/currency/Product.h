#pragma once
// `Product`: any reward for any price; free unless its asset sets a price.

#include "meta/currency/Free.h"
#include "meta/currency/IPrice.h"
#include "meta/currency/IReward.h"
#include "meta/currency/ProductBase.h"

#include <memory>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class Product : public ProductBase<IReward, IPrice> {
public:
    Product() : ProductBase(nullptr, std::make_shared<Free>()) {}
    Product(std::shared_ptr<IReward> reward, std::shared_ptr<IPrice> price)
        : ProductBase(std::move(reward), std::move(price)) {}
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
