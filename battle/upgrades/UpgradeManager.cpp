/*
 * Turns saved upgrade levels into priced items and tower buffs, and sells further levels for gems.
 * `Init` gathers the slots and their buff assets, reads the saved levels and then refreshes.
 * `_slots`, `_slotBuffs` and `_data` are matched by index, and `MakeItem` joins them into an item.
 * `UpdateUpgrades` rebuilds the items from that state, passes them to `AddAllBuffsToTower` and
 * raises the event last, so listeners find both up to date. `BuyUpgrade` changes the level and the
 * gems, then runs the same refresh.
 */
#include "battle/upgrades/UpgradeManager.h"

#include "app/config/GameConfig.h"
#include "app/config/UpgradeSlot.h"
#include "app/saving/SaveSystem.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/TowerBuffManager.h"
#include "core/config/AssetReference.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"
#include "engine/log/Log.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "meta/upgrades/UpgradeParameterInfo.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

namespace Rampart::Battle::Upgrades {

using App::Saving::SaveSystem;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

namespace {

// A buff of one step that changes nothing: an addition of 0, a factor of 1 (a slot at
// level 0). The tower does not hold it, as it would only keep away a crate's buff of the
// same parameter and mode (Buff.h), and a level without upgrades bought holds no buff.
bool IsNeutral(const Buffs::BuffConfig& config) {
    // Only the first step is looked at, which is enough for the one-step configurations `NewBuff`
    // makes. An empty list or a step of another type counts as not neutral, so such a buff would
    // still be added.
    const auto* step = config.BuffPresets.empty()
                           ? nullptr
                           : dynamic_cast<const Meta::Upgrades::FloatUpgradeParameterInfo*>(
                                 config.BuffPresets.front().get());
    if (step == nullptr) {
        return false;
    }
    const float neutral = step->Mode == Meta::Upgrades::UpgradeMode::Multiplier ? 1.0f : 0.0f;
    // Exact comparison works here: at level 0 a Multiplier's bonus is (UpdateValue − 1) × 0 = 0,
    // and its factor 0 + 1 is exactly 1.
    return step->Value == neutral;
}

// Prices summed without wrapping past the int range.
int SumHeld(long long sum) {
    // Only the upper end is held. Both callers add terms of 0 or more, so the sum cannot fall
    // below the int range.
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

} // namespace

void UpgradeManager::Init(Buffs::TowerBuffManager& towerBuffManager) {
    // Must come before `_currency` is replaced, because the subscription belongs to the old
    // currency object. `Init` does not subscribe again; whoever wants to follow the gems calls
    // `SubscribeOnCurrency` afterwards.
    UnSubscribeOnCurrency();
    _currency = CurrencyRegistry::Find(CurrencyType::Gems);
    if (!_currency) {
        Engine::Log::Error(
            "UpgradeManager '{0}': the game has no gems currency (Configs/CurrencyConfig.json); "
            "no upgrade can be bought",
            Name());
    }
    _towerTowerBuffManager = towerBuffManager;
    _slots.clear();
    for (const App::Config::UpgradeSlot& slot :
         App::Config::GameConfig::Instance().UpgradeSettings.UpgradeSlots) {
        // Pointers into the configuration's own list: that list must not be changed while the
        // manager uses them.
        _slots.push_back(&slot);
    }
    LoadSlotBuffs();
    // Set before the refresh at the end of `Init`, which would otherwise only log a warning and
    // return.
    _initialised = true;
    SaveSystem::Register(*this);
    LoadSave();
    // The saved levels reach the tower now, not only once the popup refreshes them.
    UpdateUpgrades();
}

void UpgradeManager::LoadSlotBuffs() {
    // Every slot starts with a null buff, so a failed asset leaves a gap at its own index and the
    // later slots keep theirs.
    _slotBuffs.assign(_slots.size(), nullptr);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const std::string& path = _slots[i]->Buff;
        // Caught per slot, so one unreadable asset does not stop the remaining slots from loading.
        try {
            _slotBuffs[i] = Core::Config::SharedAssets<Buffs::BuffConfig>::Get(path);
        } catch (const std::exception& error) {
            Engine::Log::Error(
                "UpgradeManager: upgrade slot {0} (\"{1}\") of Configs/GameConfig.json names the buff "
                "\"{2}\", which does not read ({3}); the slot cannot be bought",
                i, _slots[i]->Title, path, error.what());
        }
    }
}

void UpgradeManager::MakeDefaults() {
    _data.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _data.push_back(UpgradeObject{static_cast<int>(i), 0});
    }
}

// Changes the levels only; the items and the tower's buffs follow at the next `UpdateUpgrades`.
void UpgradeManager::LoadSave() {
    const std::string text = SaveSystem::Load<std::string>(SaveKey, std::string());
    bool repaired = false;
    if (text.empty()) {
        MakeDefaults();
        repaired = true;
    } else {
        try {
            const nlohmann::ordered_json value = Engine::Json::ParseValue(text, SaveKey);
            if (!value.is_object() || !value.contains("ActivedList")) {
                throw Engine::JsonError(std::string(SaveKey) + ": the record has no ActivedList");
            }
            // A missing ActivedList and a failed conversion both end in the handler below;
            // exceptions other than `JsonError` pass through to the caller.
            _data = Engine::Json::FromValue<ListWrapper>(value, SaveKey).ActivedList;
        } catch (const Engine::JsonError& error) {
            // Kept aside rather than lost: the levels can still be read back by hand.
            Engine::Log::Error(
                "UpgradeManager: the saved upgrades do not read ({0}); the record is kept under "
                "\"{1}\" and every upgrade starts at level 0",
                error.what(), DamagedKey);
            // Written before the `Save` further down replaces the text under `SaveKey`; the commit
            // comes after both.
            SaveSystem::Save<std::string>(DamagedKey, text);
            MakeDefaults();
            repaired = true;
        }
    }
    for (UpgradeObject& entry : _data) {
        // This does not set `repaired`, so a corrected level is stored only with the next save.
        entry.Level = std::max(entry.Level, 0);
    }
    // Slots added since the record was written join at level 0.
    for (std::size_t i = _data.size(); i < _slots.size(); ++i) {
        _data.push_back(UpgradeObject{static_cast<int>(i), 0});
        repaired = true;
    }
    if (repaired) {
        Save();
        Commit("the upgrades' starting levels");
    }
}

void UpgradeManager::Save() {
    ListWrapper record;
    record.ActivedList = _data;
    SaveSystem::Save<ListWrapper>(SaveKey, record);
}

void UpgradeManager::Commit(const char* what) {
    std::string why;
    if (!SaveSystem::TryCommit(SaveKey, why)) {
        Engine::Log::Error("UpgradeManager: {0} are not on the file ({1}); they may be lost", what, why);
    }
}

void UpgradeManager::SubscribeOnCurrency() {
    // A handle of 0 means not subscribed.
    if (_currencySubscription != 0 || !_currency) {
        return;
    }
    // The callback captures `this`, so the subscription must end before the manager does;
    // `OnDestroy` and the destructor both see to that.
    _currencySubscription = _currency->CountChanged.Subscribe([this](int) { UpdateUpgrades(); });
}

void UpgradeManager::UnSubscribeOnCurrency() {
    if (_currencySubscription != 0 && _currency) {
        _currency->CountChanged.Unsubscribe(_currencySubscription);
    }
    _currencySubscription = 0;
}

UpgradeItem UpgradeManager::MakeItem(std::size_t slot) const {
    // No bounds check: callers keep `slot` below the size of all three lists.
    return UpgradeItem(*_slots[slot], _slotBuffs[slot], _data[slot].Level);
}

void UpgradeManager::UpdateUpgrades() {
    if (!_initialised) {
        Engine::Log::Warning("UpgradeManager '{0}': refreshed before Init; the level starts it", Name());
        return;
    }
    // Rebuilding invalidates references into `Items()`, so callers should not keep them across a
    // refresh.
    _objects.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _objects.push_back(MakeItem(i));
    }
    AddAllBuffsToTower();
    UpgradeDataChenged.Raise();
}

void UpgradeManager::AddAllBuffsToTower() {
    Buffs::TowerBuffManager* buffs = _towerTowerBuffManager.Get();
    if (buffs == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        std::shared_ptr<Buffs::BuffConfig> made = _objects[i].NewBuff();
        // A slot that cannot produce a buff is skipped before the removal, so nothing on the tower
        // changes for it.
        if (!made || !_slotBuffs[i]) {
            continue;
        }
        const Buffs::Buff slotsOwn(_slotBuffs[i]);
        if (buffs->Contains(slotsOwn)) {
            // Removal comes before the neutral check, so a slot whose new buff changes nothing
            // also loses its earlier one.
            buffs->RemoveBuff(slotsOwn);
        }
        if (!IsNeutral(*made)) {
            buffs->AddBuff(Buffs::Buff(std::move(made)));
        }
    }
}

bool UpgradeManager::HasMoneyForUpgrade(const UpgradeItem& item) const {
    const std::optional<int> price = item.GetPrice();
    // Having exactly the price is enough: 50 gems buy an upgrade costing 50.
    return price && _currency && _currency->Count() >= *price;
}

bool UpgradeManager::IsAvailable(const UpgradeItem& item) const {
    return item.UpgradeLevelAvailable() && HasMoneyForUpgrade(item);
}

bool UpgradeManager::CanBuySomeUpgrades() const {
    const std::size_t count = std::min(_slots.size(), _data.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (IsAvailable(MakeItem(i))) {
            return true;
        }
    }
    return false;
}

int UpgradeManager::GetPriceForAllUpgrades() const {
    long long sum = 0;
    for (const UpgradeItem& item : _objects) {
        // An item without a price, or with a negative one, counts as 0.
        sum += std::max(item.GetPrice().value_or(0), 0);
    }
    return SumHeld(sum);
}

int UpgradeManager::GetSpentMoneyOnUpgrades() const {
    long long sum = 0;
    for (const UpgradeItem& shown : _objects) {
        // A copy is stepped through the levels so the shown item keeps its own. With StartPrice
        // 100, NparamPrice 20 and MparamPrice 5, an item at level 3 adds 100 + 120 + 140 = 360.
        UpgradeItem item = shown;
        for (int level = 0; level < shown.Level(); ++level) {
            item.SetLevel(level);
            sum += std::max(item.GetPrice().value_or(0), 0);
        }
    }
    return SumHeld(sum);
}

bool UpgradeManager::BuyUpgrade(std::size_t slot) {
    if (!_initialised || slot >= _slots.size()) {
        Engine::Log::Warning("UpgradeManager '{0}': no upgrade slot {1} to buy ({2} slots)", Name(), slot,
                             _slots.size());
        return false;
    }
    // Built from the saved level rather than taken from `_objects`, so the purchase does not
    // depend on the last refresh.
    const UpgradeItem item = MakeItem(slot);
    if (!item.UpgradeLevelAvailable()) {
        Engine::Log::Info("UpgradeManager: \"{0}\" is at its top level {1}; nothing is bought", item.Title(),
                          item.Level());
        return false;
    }
    if (!HasMoneyForUpgrade(item)) {
        return false;
    }
    // `HasMoneyForUpgrade` returned true, so both the price and `_currency` are present here.
    const int price = *item.GetPrice();
    // The level is written first, uncommitted; the gems' commit carries both to the file.
    ++_data[slot].Level;
    Save();
    _currency->Add(-price);
    Commit("the upgrade just bought");
    // Needed even without a gems subscription, which is optional.
    UpdateUpgrades();
    return true;
}

void UpgradeManager::OnDestroy() {
    UnSubscribeOnCurrency();
    SaveSystem::UnRegister(*this);
}

UpgradeManager::~UpgradeManager() {
    // After `OnDestroy` this does nothing, since the handle is already 0.
    UnSubscribeOnCurrency();
}

} // namespace Rampart::Battle::Upgrades
