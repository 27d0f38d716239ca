#pragma once
// `UpgradableProduct`: an upgrade step sold for any price. Buying pays the price and
// takes the step, which gives nothing of itself; the holder of the track moves its
// index. Unlike `Product` it has no price until its asset sets one, and an asset that
// sets none (or null) is an error naming the field.

#include "engine/json/Json.h"
#include "meta/currency/CheckedRecordCodec.h"
#include "meta/currency/IPrice.h"
#include "meta/currency/ProductBase.h"
#include "meta/upgrades/Upgrade.h"

namespace Rampart::Meta::Upgrades {

class UpgradableProduct
    : public Corvane::Rampart::Core::Meta::Economic::Currencies::ProductBase<
          Upgrade, Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice> {
public:
    UpgradableProduct() = default;
    UpgradableProduct(std::shared_ptr<Upgrade> reward,
                      std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice> price)
        : ProductBase(std::move(reward), std::move(price)) {}
};

void CheckRecord(const UpgradableProduct& product, Engine::JsonPath& path);

} // namespace Rampart::Meta::Upgrades

template <>
struct Engine::JsonCodec<Rampart::Meta::Upgrades::UpgradableProduct>
    : Corvane::Rampart::Core::Meta::Economic::Currencies::CheckedRecordCodec<
          Rampart::Meta::Upgrades::UpgradableProduct> {};
