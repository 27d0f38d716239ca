#pragma once
// `ConstructorShopController`: the block shop of the build stage. It buys a module that
// the player drags out of the shop strip, charges for a module placed by tapping a
// tile, sells one module (the context menu) or all of them (the sell popup, free or
// after a rewarded advertisement), and reckons the money owed for the modules a fight
// destroyed.
//
// Price schemes (ConstructorShopConfig::IsFixedPriceForBlock): with fixed prices a
// module costs its level's preset price, charged when a dragged module first lands or
// merges, or when a tap places it; a module dropped where it cannot stand is thrown
// away uncharged, and a module already charged is never charged again. With copy
// prices the player buys copies of a kind at the shop button, and creating and placing
// modules charges nothing: a module uses up a copy by standing, and selling it gives
// the copy back at once.
//
// Every module made must still be payable when it is made: a drag out of the strip and
// each tap placement ask ConstructorShopConfig::CanSpawnBlock first, so money spent
// meanwhile (a zone, another module) cannot buy a free module.
//
// Saving: after every charge and every sale the tower constructor writes the tower with
// the money at once (SavePurchase), so a killed run keeps neither the money without the
// module nor the module without the money.
//
// The shop strip and its layout switch live in the interface scene, which loads before
// any level: Init finds them there as the IShopView components of the loaded scenes and
// starts each (none found: a shop without a strip, as in headless tests).
//
// The tower constructor starts it once per level (Init); it belongs to the level scene.
// Main thread only.

#include "battle/constructor/IShopHandler.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Battle::Constructor {
struct ConstructorShopConfig;
}
namespace Rampart::Battle::Tower {
class BlockConfig;
class BlockPreset;
class Tower;
} // namespace Rampart::Battle::Tower

namespace Corvane::Rampart::Core::Constructor {

class IConstructorHandler;
class ISelectableModule;
class ModuleTapPlacer;
class ShopModuleSelector;

class ConstructorShopController final : public Engine::Behaviour, public IShopHandler {
public:
    using ShopEvent = ::Rampart::Core::Behaviours::Multicast<ConstructorShopController>;
    using TowerPart = ::Rampart::Battle::Tower::TowerPart;

    // Raised after every sale of one module or of all modules.
    ShopEvent PartsSold;

    // Stores the five, follows the tap placer's placements, starts the core's and every
    // shop kind's catalogue entry for the level, then the shop's views (above). The
    // handler is a component (the tower constructor), held by reference. Refused (a
    // broken contract) when the handler is not a component; a second call starts over.
    void Init(const ::Rampart::Battle::Constructor::ConstructorShopConfig& config,
              IConstructorHandler& constructorHandler, ModuleTapPlacer& moduleTapPlacer,
              ShopModuleSelector& shopModuleSelector, ::Rampart::Battle::Tower::Tower& tower);
    bool IsInitialised() const { return _config != nullptr; }
    const ::Rampart::Battle::Constructor::ConstructorShopConfig* Config() const { return _config; }
    // The player's tower of the level; null before Init or once it is gone.
    ::Rampart::Battle::Tower::Tower* Tower() const;
    // The tower constructor that started the shop; null before Init or once it is gone.
    IConstructorHandler* Handler() const;

    // A purchase by dragging out of the strip: a level-1 module of the kind at
    // (0, spawnPosition.y, spawnPosition.z), already following the pointer; charged when
    // it first lands or merges. Ignored while a dragged module is being placed and when
    // the kind cannot be paid for now; returns the module made, null when none was.
    TowerPart* SpawnTowerPart(::Rampart::Battle::Tower::BlockConfig& blockConfig,
                              Engine::Vector3 spawnPosition);
    // A tap on a shop button: the button is remembered as the shop's own selection,
    // then the selector selects it (or unselects it, when it was selected).
    void Select(ISelectableModule& button);
    // Fixed prices: the preset's price leaves the shop currency, saved at once with the
    // tower. Copy prices: nothing.
    void BuyTowerPart(const ::Rampart::Battle::Tower::BlockPreset& preset);
    // The tap placer placed a module of `item`: charged when the item is the shop's own
    // selection (loot-box slots are settled by their manager).
    void OnModulePlaced(ISelectableModule* item);

    // IShopHandler.
    void SellAllTowerPartsFree() override;
    void SellAllTowerPartsAds() override;
    void SellAllTowerPartsAdsGranted() override;
    int GetIncomeAmountForFreeSell() const override;
    int GetIncomeAmountForAdsSell() const override;
    int GetIncomeForDestroyingModules() const override;
    // The module leaves (its block and object destroyed, its copy free again at once),
    // PartsSold, the sell sound, and its price at the free factor is paid. The core is
    // never sold: refused (a broken contract).
    void SellTowerPart(TowerPart& part) override;
    // The free factor times the module's preset price, truncated; 0 without a preset.
    int GetSellPriceForPart(const TowerPart& part) const override;
    int GetIncomeAmountForSell(float multiplier) const override;

    // Sells every module but the core, each paying its price times `multiplier`,
    // truncated; one PartsSold and one payment of the sum.
    void SellAllTowerParts(float multiplier);
    // Sells, as SellTowerPart does, every module the fight destroyed that is still there
    // to sell, in the order of destruction. No part of the game calls it; a scene may.
    void ReturnMoneyForDestroyingBlocks();

    void OnDestroy() override;

    std::string TypeName() const override { return "ConstructorShopController"; }

private:
    void FollowFirstLanding(TowerPart& part);
    // Takes the module out of the level: its copy is released at once, then its block
    // and object are destroyed.
    void RemovePart(TowerPart& part);
    // Pays `amount` of money through the currency hub, flying from `from` (a world
    // point, or with `isWorldPosition` false a screen point) into the money counter.
    static void PayOut(int amount, Engine::Vector3 from, bool isWorldPosition);
    // The tower and the money on the file now.
    void SaveTrade() const;
    void Unsubscribe();

    const ::Rampart::Battle::Constructor::ConstructorShopConfig* _config = nullptr;
    Engine::Ref<Engine::Component> _handler;
    Engine::Ref<ModuleTapPlacer> _moduleTapPlacer;
    Engine::Ref<ShopModuleSelector> _shopModuleSelector;
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    Engine::Ref<Engine::Component> _selectedButton;
    int _placedSubscription = 0;
};

} // namespace Corvane::Rampart::Core::Constructor
