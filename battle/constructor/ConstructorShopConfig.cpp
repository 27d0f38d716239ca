/*
 * Decides which module kinds the shop offers and whether one may be taken or bought. The unlock
 * state is a single index into BlockConfigs, cached from the save store on first use; IsOffered,
 * UnlockItem and GetUnlockedBlocks all read it through LastUnlockedBlock, and UnlockItem moves it
 * on. The two price schemes exclude each other: with fixed prices the currency is asked, otherwise
 * the copies left.
 */
#include "battle/constructor/ConstructorShopConfig.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Rampart::Battle::Constructor {

using App::Saving::SaveSystem;

int ConstructorShopConfig::LastUnlockedBlock() const {
    if (!_lastUnlockedBlock) {
        _lastUnlockedBlock = SaveSystem::Load<int>(LastUnlockedBlockKey, InitLastUnlockedBlock);
    }
    return *_lastUnlockedBlock;
}

void ConstructorShopConfig::SetLastUnlockedBlock(int index) const {
    _lastUnlockedBlock = index;
    SaveSystem::Save<int>(LastUnlockedBlockKey, index);
}

bool ConstructorShopConfig::IsOffered(std::size_t index) const {
    if (index >= BlockConfigs.size() || !BlockConfigs[index]) {
        return false;
    }
    // A kind with a low UnlockLvl passes without the saved index being read.
    return BlockConfigs[index]->UnlockLvl < 2 || static_cast<int>(index) <= LastUnlockedBlock();
}

bool ConstructorShopConfig::CanSpawnBlock(const Tower::BlockConfig& config, int level) const {
    if (!IsFixedPriceForBlock) {
        return config.LeftBlocks() > 0;
    }
    // Levels count from 1 and Presets from 0, so level 1 uses Presets[0]; the bounds are tested
    // before the index is formed.
    if (Currency == nullptr || level < 1 || level > config.MaxLevel()) {
        return false;
    }
    return Currency->Count() >= config.Presets[static_cast<std::size_t>(level - 1)]->Price;
}

bool ConstructorShopConfig::TryBuyCopy(Tower::BlockConfig& config) const {
    if (IsFixedPriceForBlock || config.LeftBlocks() > 0) {
        return false;
    }
    Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice* price = config.GetPriceRaw();
    if (price == nullptr || !price->IsCanBuy()) {
        return false;
    }
    price->Buy();
    // Saves the copy at once, and with it the money just taken.
    config.UpdateBoughtBlocks();
    return true;
}

void ConstructorShopConfig::UnlockItem(int actualLevel) const {
    // Cleared first, so that the early return at the end of the list leaves no popup pending from
    // an earlier win.
    _progressUpdated = false;
    const int last = LastUnlockedBlock();
    const int count = static_cast<int>(BlockConfigs.size());
    if (last >= count - 1) {
        return;
    }
    // A damaged save may hold a negative index: the next kind is then the first.
    const int next = std::max(last + 1, 0);
    const Tower::BlockConfig* config = BlockConfigs[static_cast<std::size_t>(next)].Get();
    if (config == nullptr) {
        Engine::Log::Error(
            "ConstructorShopConfig: the shop's kind {} has no catalogue entry; it stays locked", next);
    } else if (actualLevel - 1 >= config->UnlockLvl) {
        // With an UnlockLvl of 3, an actualLevel of 4 unlocks the kind (4 − 1 = 3) and 3 does not.
        SetLastUnlockedBlock(next);
    }
    _progressUpdated = true;
}

std::vector<Tower::BlockConfig*> ConstructorShopConfig::GetUnlockedBlocks(
    const std::function<bool(const Tower::BlockConfig&)>& condition) const {
    std::vector<Tower::BlockConfig*> unlocked;
    const int last = LastUnlockedBlock();
    // Goes by the index alone: a kind beyond it is left out even if its low UnlockLvl makes
    // IsOffered accept it.
    for (int i = 0; i < static_cast<int>(BlockConfigs.size()) && i <= last; ++i) {
        Tower::BlockConfig* config = BlockConfigs[static_cast<std::size_t>(i)].Get();
        if (config != nullptr && (!condition || condition(*config))) {
            unlocked.push_back(config);
        }
    }
    return unlocked;
}

} // namespace Rampart::Battle::Constructor
