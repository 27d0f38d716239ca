#pragma once
// `ConstructorShopConfig`: the block shop's settings, held by the build mode's
// configuration (ConstructorConfig::ShopConfig): which module kinds the shop offers and
// in which order, the price scheme, and the factors of the money paid back for sold
// and destroyed modules. The catalogue entries are named by path and shared with every
// other holder (Core::Config::AssetReference).
//
// Unlocking: the kinds are offered in list order up to the saved index
// "LastUnlockedBlock" (InitLastUnlockedBlock before anything was saved), and a kind whose
// UnlockLvl is below 2 always. Each won level may unlock one more kind, once the level
// progress has reached its UnlockLvl. The index is run-time state of the asset, as a
// catalogue entry's progress is: cached on first read, written at once when it grows,
// and it only grows.

#include "battle/tower/BlockConfig.h"
#include "core/config/AssetReference.h"
#include "engine/json/Field.h"
#include "meta/currency/Currency.h"

#include <functional>
#include <memory>
#include <optional>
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

    // The key of the saved index of the last unlocked kind.
    static constexpr const char* LastUnlockedBlockKey = "LastUnlockedBlock";

    // The index in BlockConfigs of the last unlocked kind: read from the store on the
    // first call of the run, InitLastUnlockedBlock when nothing is saved.
    int LastUnlockedBlock() const;
    // Caches the index and saves it at once.
    void SetLastUnlockedBlock(int index) const;
    // Whether the strip offers the kind at `index`: its UnlockLvl is below 2, or it is
    // unlocked. False for an index outside the list.
    bool IsOffered(std::size_t index) const;

    // Whether one more module of the kind at `level` may leave the shop now: with fixed
    // prices the currency covers the price of that level's preset (false without a
    // currency or such a preset); with copy prices a copy is left. The shop button, the
    // drag purchase and each tap placement ask it, so a module is never made that the
    // player can no longer pay for.
    bool CanSpawnBlock(const Tower::BlockConfig& config, int level = 1) const;
    // With copy prices and no copy left: pays the next price and counts the copy, both
    // on the file at once. False, and nothing paid, with fixed prices, while a copy is
    // left, when every copy is bought, or when the price cannot be paid.
    bool TryBuyCopy(Tower::BlockConfig& config) const;

    // Set by UnlockItem once the list had a next kind to weigh, whether or not it
    // unlocked; the win popup then shows what the player has reached.
    bool NeedShowUnlockPopup() const { return _progressUpdated; }
    // After a won level: unlocks the next kind when `actualLevel` − 1 (the completed
    // levels, the new win counted) reaches its UnlockLvl. At the end of the list nothing
    // changes and NeedShowUnlockPopup stays false. At most one kind per call.
    void UnlockItem(int actualLevel) const;
    // The unlocked entries (index at most LastUnlockedBlock) that `condition` accepts,
    // in shop order; an entry that could not be read is passed over.
    std::vector<Tower::BlockConfig*>
    GetUnlockedBlocks(const std::function<bool(const Tower::BlockConfig&)>& condition) const;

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

private:
    // Run-time state of the shared asset (see above), hence mutable.
    mutable bool _progressUpdated = false;
    mutable std::optional<int> _lastUnlockedBlock;
};

} // namespace Rampart::Battle::Constructor
