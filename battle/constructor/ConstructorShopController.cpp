/*
 * Runs the shop's trade in modules: making them, charging for them, removing them and paying money
 * back. Init must come first, since it stores the configuration, handler, placer and tower that
 * the other methods rely on. A dragged module is made by SpawnTowerPart and charged when it first
 * lands, while a module placed by tapping is charged through the placer's PlacedModule event; both
 * end in BuyTowerPart. Sales go through RemovePart, then SaveTrade, the PartsSold event and
 * PayOut.
 */
#include "battle/constructor/ConstructorShopController.h"

#include "app/ads/AdsManager.h"
#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorShopConfig.h"
#include "battle/constructor/IConstructorHandler.h"
#include "battle/constructor/ISelectableModule.h"
#include "battle/constructor/IShopView.h"
#include "battle/constructor/LoadedSceneViews.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockPreset.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Screen.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/Currency.h"

#include <cmath>
#include <vector>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using ::Rampart::Battle::Tower::BlockConfig;

// The module's preset price; 0 for a module without a preset (level 0).
int PriceOf(const ::Rampart::Battle::Tower::TowerPart& part) {
    const auto* preset = part.BlockPreset();
    return preset != nullptr ? preset->Price : 0;
}

// Drops the fraction: a price of 25 with a factor of 0.5 pays 12, not 13.
int Truncated(int price, float multiplier) {
    return static_cast<int>(static_cast<float>(price) * multiplier);
}

} // namespace

void ConstructorShopController::Init(const ::Rampart::Battle::Constructor::ConstructorShopConfig& config,
                                     IConstructorHandler& constructorHandler,
                                     ModuleTapPlacer& moduleTapPlacer, ShopModuleSelector& shopModuleSelector,
                                     ::Rampart::Battle::Tower::Tower& tower) {
    // The handler is stored as a reference to its component, which the interface alone cannot
    // provide, so an implementation that is no component is refused before any state changes.
    auto* handler = dynamic_cast<Engine::Component*>(&constructorHandler);
    if (handler == nullptr) {
        Engine::ContractFailed("ConstructorShopController '{}': Init refused: the handler is the tower "
                               "constructor, a component",
                               Name());
        return;
    }
    // Must run before _moduleTapPlacer is replaced: the stored subscription id belongs to the old
    // placer, and a second Init would otherwise leave the old subscription alive.
    Unsubscribe();
    _handler = Engine::Ref<Engine::Component>(handler);
    _shopModuleSelector = shopModuleSelector;
    _moduleTapPlacer = moduleTapPlacer;
    _placedSubscription =
        moduleTapPlacer.PlacedModule.Subscribe([this](ISelectableModule* item) { OnModulePlaced(item); });
    // Kept as a plain pointer, so the configuration has to outlive its use by this controller.
    _config = &config;
    // Before any module of the level is made: each entry counts its own.
    if (BlockConfig* core = config.CoreBlockConfig.Get()) {
        core->Init();
    }
    for (const auto& entry : config.BlockConfigs) {
        if (BlockConfig* blockConfig = entry.Get()) {
            blockConfig->Init();
        }
    }
    _tower = tower;
    // The views come last because InitShop receives this controller, and by now its configuration,
    // handler and tower are all set.
    for (const Engine::Ref<Engine::Component>& view : FindInLoadedScenes<IShopView>()) {
        if (auto* shopView = dynamic_cast<IShopView*>(view.Get())) {
            shopView->InitShop(config, *this);
        }
    }
}

::Rampart::Battle::Tower::Tower* ConstructorShopController::Tower() const {
    return _tower.Get();
}

// Casts back from the stored component on each call; the result is null before Init, so callers
// have to test it.
IConstructorHandler* ConstructorShopController::Handler() const {
    return dynamic_cast<IConstructorHandler*>(_handler.Get());
}

// Makes a level 1 module for dragging, or returns null if one is already being placed or it cannot
// be paid for. No money is taken here; FollowFirstLanding arranges that for the landing.
ConstructorShopController::TowerPart*
ConstructorShopController::SpawnTowerPart(BlockConfig& blockConfig, Engine::Vector3 spawnPosition) {
    IConstructorHandler* handler = Handler();
    if (_config == nullptr || handler == nullptr) {
        Engine::ContractFailed("ConstructorShopController '{}': SpawnTowerPart refused before Init", Name());
        return nullptr;
    }
    if (handler->IsPlacingBlock()) {
        return nullptr;
    }
    // The strip lets a module out only while it can be paid for; this holds the same for
    // any other caller, and for money spent since the press.
    if (!_config->CanSpawnBlock(blockConfig)) {
        return nullptr;
    }
    if (ShopModuleSelector* selector = _shopModuleSelector.Get()) {
        selector->UnSelectModule();
    }
    // Only the height and depth of the requested position are used; x is fixed at 0, so the module
    // starts in the plane of the build area's columns and rows.
    TowerPart* part = handler->CreateBlock({blockConfig.ConstructorSettings.Type, 1},
                                           {0.0f, spawnPosition.y, spawnPosition.z});
    if (part != nullptr) {
        FollowFirstLanding(*part);
    }
    return part;
}

void ConstructorShopController::FollowFirstLanding(TowerPart& part) {
    ConstructorBlock* block = part.Constructor();
    if (block == nullptr) {
        return;
    }
    // Once: the first landing (or merge, or throwing away) settles the purchase; moving
    // the module later never charges it again.
    auto subscription = std::make_shared<int>(0);
    // The subscription id is known only after Subscribe returns, when the handler has already
    // copied its captures. Sharing the id through a pointer lets the handler read the final value.
    // The two references let it notice that the shop or the block has gone.
    const Engine::Ref<ConstructorShopController> self(*this);
    const Engine::Ref<ConstructorBlock> blockRef(*block);
    *subscription = block->StateInGridChanged.Subscribe([self, blockRef, subscription] {
        ConstructorBlock* landed = blockRef.Get();
        if (landed == nullptr) {
            return;
        }
        landed->StateInGridChanged.Unsubscribe(*subscription);
        ConstructorShopController* shop = self.Get();
        // The subscription has ended by this point, so a first event that finds the block neither
        // in the grid nor merged closes the matter without a charge. A block already marked as
        // bought is not charged again.
        if (shop == nullptr || landed->IsBought || !(landed->IsInGrid() || landed->IsMerged)) {
            return;
        }
        if (const auto* module = landed->GetComponent<TowerPart>();
            module != nullptr && module->BlockPreset()) {
            shop->BuyTowerPart(*module->BlockPreset());
        }
        // Set even when nothing was charged, for instance with copy prices, where BuyTowerPart
        // returns at once.
        landed->IsBought = true;
    });
}

// Remembers the button as well as passing it on, because OnModulePlaced charges only for the
// button chosen here.
void ConstructorShopController::Select(ISelectableModule& button) {
    _selectedButton = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(&button));
    if (ShopModuleSelector* selector = _shopModuleSelector.Get()) {
        selector->Select(button);
    }
}

void ConstructorShopController::BuyTowerPart(const ::Rampart::Battle::Tower::BlockPreset& preset) {
    // With copy prices the money was taken when the copy was bought, so placing the module costs
    // nothing more.
    if (_config == nullptr || !_config->IsFixedPriceForBlock) {
        return;
    }
    if (_config->Currency == nullptr) {
        Engine::Log::Error("ConstructorShopController: the shop configuration names no currency; the module "
                           "is not charged");
        return;
    }
    // A price is charged as a negative amount: a preset of 40 adds −40. The balance is not tested
    // here; CanSpawnBlock is the test made beforehand.
    _config->Currency->Add(-preset.Price);
    SaveTrade();
}

void ConstructorShopController::OnModulePlaced(ISelectableModule* item) {
    auto* component = dynamic_cast<Engine::Component*>(item);
    // Components are compared rather than interface pointers, since _selectedButton holds a
    // component. The null test on `item` also keeps an empty selection from matching an empty
    // event.
    if (item == nullptr || component == nullptr || _selectedButton.Get() != component) {
        return;
    }
    const BlockConfig* config = item->BlockConfig();
    // The price follows the level shown by the button, not level 1 as for a dragged module.
    const auto* preset = config != nullptr ? config->GetSpecificPreset(item->Level()) : nullptr;
    if (preset != nullptr) {
        BuyTowerPart(*preset);
    }
}

int ConstructorShopController::GetSellPriceForPart(const TowerPart& part) const {
    return _config != nullptr ? Truncated(PriceOf(part), _config->MultiplierForFreeSell) : 0;
}

void ConstructorShopController::RemovePart(TowerPart& part) {
    // The copy is free again now, not when the object goes at the end of the frame: the
    // shop strip shows it at once.
    if (BlockConfig* config = part.Config()) {
        config->UnregisterInstance(part);
    }
    if (ConstructorBlock* block = part.Constructor()) {
        block->DestroyBlock();
    }
    // The whole scene object goes, after the block has been destroyed as part of the constructor,
    // so `part` must not be relied on after this method.
    Engine::Object::Destroy(part.GetSceneObject());
}

void ConstructorShopController::SellTowerPart(TowerPart& part) {
    if (part.IsMainPart()) {
        Engine::ContractFailed(
            "ConstructorShopController '{}': SellTowerPart refused: the core is never sold", Name());
        return;
    }
    // Price and position are read while the module is still intact; after RemovePart its object is
    // already marked for destruction.
    const int price = GetSellPriceForPart(part);
    const Engine::Vector3 from = part.GetTransform().Position();
    RemovePart(part);
    SaveTrade();
    PartsSold.Raise();
    ::Rampart::App::Sound::SoundPlayer::PlaySoundFx(::Rampart::App::Sound::SoundType::SellSound);
    PayOut(price, from, true);
}

void ConstructorShopController::SellAllTowerParts(float multiplier) {
    ::Rampart::Battle::Tower::Tower* tower = _tower.Get();
    if (tower == nullptr) {
        return;
    }
    int sum = 0;
    // A copy: removing a module changes the tower's list.
    const std::vector<Engine::Ref<TowerPart>> parts = tower->TowerParts();
    for (const Engine::Ref<TowerPart>& ref : parts) {
        TowerPart* part = ref.Get();
        // The core stays in place and adds nothing to the sum; a reference whose module has gone
        // is passed over too.
        if (part == nullptr || part->IsMainPart()) {
            continue;
        }
        // The fraction is dropped for each module separately: two modules priced 5 with a factor
        // of 0.5 give 2 + 2 = 4.
        sum += Truncated(PriceOf(*part), multiplier);
        RemovePart(*part);
    }
    // One save, one event and one payment cover the whole sale, whatever the number of modules.
    SaveTrade();
    PartsSold.Raise();
    // From the middle of the screen.
    const Engine::Vector3 centre{static_cast<float>(Engine::Screen::Width() / 2),
                                 static_cast<float>(Engine::Screen::Height() / 2), 0.0f};
    PayOut(sum, centre, false);
}

void ConstructorShopController::SellAllTowerPartsFree() {
    if (_config != nullptr) {
        SellAllTowerParts(_config->MultiplierForFreeSell);
    }
}

void ConstructorShopController::SellAllTowerPartsAds() {
    if (_config == nullptr) {
        return;
    }
    // The reward may arrive long after the request, so the callback holds a reference and does
    // nothing if the controller has been destroyed meanwhile.
    const Engine::Ref<ConstructorShopController> self(*this);
    ::Rampart::App::Ads::RewardInstructions request;
    request.RewardType = ::Rampart::App::Ads::AdRewardType::Reward_SellModules;
    request.OnSuccess = [self] {
        if (ConstructorShopController* shop = self.Get()) {
            shop->SellAllTowerPartsAdsGranted();
        }
    };
    ::Rampart::App::Ads::AdsManager::ShowReward(std::move(request));
}

// Tests the configuration again because it runs from the callback, and sells the tower as it
// stands at that moment, not as it stood when the advertisement was requested.
void ConstructorShopController::SellAllTowerPartsAdsGranted() {
    if (_config != nullptr) {
        SellAllTowerParts(_config->MultiplierForAdsSell);
    }
}

// Only computes the amount and removes nothing. Prices are added up before the factor is applied,
// so a sum of 5 at 0.5 is 2.5 and gives 2, while a sum of 7 is 3.5 and gives 4.
int ConstructorShopController::GetIncomeAmountForSell(float multiplier) const {
    const ::Rampart::Battle::Tower::Tower* tower = _tower.Get();
    if (tower == nullptr) {
        return 0;
    }
    int sum = 0;
    for (const Engine::Ref<TowerPart>& ref : tower->TowerParts()) {
        if (const TowerPart* part = ref.Get(); part != nullptr && !part->IsMainPart()) {
            sum += PriceOf(*part);
        }
    }
    // Rounded once, a half to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(static_cast<double>(static_cast<float>(sum) * multiplier)));
}

int ConstructorShopController::GetIncomeAmountForFreeSell() const {
    return _config != nullptr ? GetIncomeAmountForSell(_config->MultiplierForFreeSell) : 0;
}

int ConstructorShopController::GetIncomeAmountForAdsSell() const {
    return _config != nullptr ? GetIncomeAmountForSell(_config->MultiplierForAdsSell) : 0;
}

int ConstructorShopController::GetIncomeForDestroyingModules() const {
    const ::Rampart::Battle::Tower::Tower* tower = _tower.Get();
    if (tower == nullptr || _config == nullptr) {
        return 0;
    }
    int sum = 0;
    // Counts only the modules on the tower's list of destroyed ones, each truncated on its own
    // before it is added.
    for (const Engine::Ref<TowerPart>& ref : tower->DestroyingBlocks()) {
        if (const TowerPart* part = ref.Get(); part != nullptr && !part->IsMainPart()) {
            sum += Truncated(PriceOf(*part), _config->MultiplierForDestroyingModules);
        }
    }
    return sum;
}

void ConstructorShopController::ReturnMoneyForDestroyingBlocks() {
    const ::Rampart::Battle::Tower::Tower* tower = _tower.Get();
    if (tower == nullptr) {
        return;
    }
    // Copied because each sale below removes a module, which may change the tower's own list
    // during the walk.
    const std::vector<Engine::Ref<TowerPart>> destroyed = tower->DestroyingBlocks();
    for (const Engine::Ref<TowerPart>& ref : destroyed) {
        if (TowerPart* part = ref.Get(); part != nullptr && !part->IsMainPart()) {
            // Each module is removed, saved and paid out on its own, so the money starts from the
            // place where that module stood.
            SellTowerPart(*part);
        }
    }
}

void ConstructorShopController::PayOut(int amount, Engine::Vector3 from, bool isWorldPosition) {
    // A sale that earns nothing, such as one with a factor of 0, ends here without any currency
    // gain.
    if (amount <= 0) {
        return;
    }
    namespace Currencies = Corvane::Rampart::Core::Meta::Economic::Currencies;
    Currencies::CurrencyGainParticleData gain;
    gain.CurrencyType = Currencies::CurrencyType::Money;
    gain.Amount = amount;
    gain.StartParticlePosition = from;
    // Tells how to read `from`: SellTowerPart passes a point in the world, SellAllTowerParts a
    // point on the screen in pixels.
    gain.IsWorldPosition = isWorldPosition;
    Currencies::CurrenciesManager::AddCurrency(gain);
}

void ConstructorShopController::SaveTrade() const {
    // Without a handler there is nothing to save through, so the call quietly does nothing.
    if (IConstructorHandler* handler = Handler()) {
        handler->SavePurchase();
    }
}

void ConstructorShopController::Unsubscribe() {
    if (ModuleTapPlacer* placer = _moduleTapPlacer.Get()) {
        placer->PlacedModule.Unsubscribe(_placedSubscription);
    }
    // The id is cleared whether or not the placer still exists, so an old id is not used against
    // the next placer.
    _placedSubscription = 0;
}

// The placer's subscription calls back through a plain `this`, so it has to end before the
// controller does.
void ConstructorShopController::OnDestroy() {
    Unsubscribe();
}

} // namespace Corvane::Rampart::Core::Constructor
