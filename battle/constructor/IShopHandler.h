#pragma once
// `IShopHandler`: how the module context menu, the sell popup and the level reach the
// block shop: selling one module or all of them, the amounts shown before a sale, and
// the money owed for the modules a fight destroyed. ConstructorShopController
// implements it.

namespace Rampart::Battle::Tower {
class TowerPart;
}

namespace Corvane::Rampart::Core::Constructor {

class IShopHandler {
public:
    virtual ~IShopHandler() = default;

    // Sells every module but the core at the free factor.
    virtual void SellAllTowerPartsFree() = 0;
    // The same at the advertisement's factor, once a rewarded advertisement has been
    // watched; declined or unavailable, nothing is sold.
    virtual void SellAllTowerPartsAds() = 0;
    // The sale at the advertisement's factor, for a rewarded advertisement already
    // watched (a popup that asked for it itself, to know when it is pending).
    virtual void SellAllTowerPartsAdsGranted() = 0;
    virtual int GetIncomeAmountForFreeSell() const = 0;
    virtual int GetIncomeAmountForAdsSell() const = 0;
    // The refund of the modules lost in the fight.
    virtual int GetIncomeForDestroyingModules() const = 0;
    virtual void SellTowerPart(::Rampart::Battle::Tower::TowerPart& part) = 0;
    virtual int GetSellPriceForPart(const ::Rampart::Battle::Tower::TowerPart& part) const = 0;
    // The modules' prices but the core's, summed, times `multiplier`, rounded once.
    virtual int GetIncomeAmountForSell(float multiplier) const = 0;

protected:
    IShopHandler() = default;
    IShopHandler(const IShopHandler&) = default;
    IShopHandler& operator=(const IShopHandler&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
