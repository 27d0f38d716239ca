#pragma once
// `ConstructorShopConfig`: the block shop's settings, held by the build mode's
// configuration (ConstructorConfig::ShopConfig): which module kinds the shop offers and
// in which order, the price scheme, and the factors of the money paid back for sold
// and destroyed modules. The catalogue entries are named by path and shared with every
// other holder (Core::Config::AssetReference). The shop's own behaviour (unlocking the
// next kind, the saved "LastUnlockedBlock") joins it with the shop.

#include "battle/tower/BlockConfig.h"
#include "core/config/AssetReference.h"
#include "engine/json/Field.h"
#include "meta/currency/Currency.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Constructor {

struct ConstructorShopConfig {
    using BlockConfigReference = Core::Config::AssetReference<Tower::BlockConfig>;

    // A tap placement ends after one module; when false the tiles are offered again.
    bool PlaceModuleOnce = true;
    // The currency asset of placement prices, by name ("Money"): restoring the modules
    // lost in a fight pays their presets' prices in it.
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> Currency;
    // True: a fixed price per placed module (its preset's Price); false: copies bought
    // per kind (the entry's prices).
    bool IsFixedPriceForBlock = false;
    // Factors of a preset's price paid back: selling without an advertisement, each
    // module destroyed in a fight, selling everything after an advertisement.
    float MultiplierForFreeSell = 0.0f;
    float MultiplierForDestroyingModules = 1.0f;
    float MultiplierForAdsSell = 0.0f;
    // The index of the last unlocked kind before anything was saved.
    int InitLastUnlockedBlock = 2;
    // The core module's entry.
    BlockConfigReference CoreBlockConfig;
    // The kinds of the shop, in shop order.
    std::vector<BlockConfigReference> BlockConfigs;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("PlaceModuleOnce", &ConstructorShopConfig::PlaceModuleOnce),
            Engine::Field("Currency", &ConstructorShopConfig::Currency),
            Engine::Field("IsFixedPriceForBlock", &ConstructorShopConfig::IsFixedPriceForBlock),
            Engine::Field("MultiplierForFreeSell", &ConstructorShopConfig::MultiplierForFreeSell),
            Engine::Field("MultiplierForDestroyingModules",
                          &ConstructorShopConfig::MultiplierForDestroyingModules),
            Engine::Field("MultiplierForAdsSell", &ConstructorShopConfig::MultiplierForAdsSell),
            Engine::Field("InitLastUnlockedBlock", &ConstructorShopConfig::InitLastUnlockedBlock),
            Engine::Field("CoreBlockConfig", &ConstructorShopConfig::CoreBlockConfig),
            Engine::Field("BlockConfigs", &ConstructorShopConfig::BlockConfigs));
    }
};

} // namespace Rampart::Battle::Constructor
