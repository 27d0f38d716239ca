#pragma once
// `IProduct`: one price and one reward, bought as a unit (ProductBase.h). Products are
// plain records owned by the asset or component that sets them.

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class IPrice;
class IReward;

class IProduct {
public:
    virtual ~IProduct() = default;

    // Null when none is set (a product may give nothing).
    virtual IReward* Reward() const = 0;
    // Never null in a product read from an asset.
    virtual IPrice* Price() const = 0;
    virtual bool CanBuy() const = 0;
    // Pays and takes the reward when the price can be paid; false, changing nothing,
    // when it cannot.
    virtual bool TryBuy() = 0;

protected:
    IProduct() = default;
    IProduct(const IProduct&) = default;
    IProduct& operator=(const IProduct&) = default;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
