#pragma once
// `UpgradeManager`: the permanent upgrades of the level scene: the bought level of
// every slot of the game configuration (UpgradeSettings.UpgradeSlots), their prices,
// the purchases with gems, the saved record and one buff for good per slot on the
// tower's buff manager. The level starts it after the tower constructor.
//
// Saved under "PermanentUpgrades" as {"ActivedList": [{"Id", "Level"}, ...]}: entry i
// belongs to slot i (by position; Id is the slot's index when the entry was made).
// Reading it (LoadSave):
// - nothing stored: one entry per slot at level 0, saved at once;
// - a record that does not read, or has no ActivedList: its text is kept under
//   "PermanentUpgrades.Damaged" (logged) and the defaults stand in, saved at once;
// - fewer entries than slots (slots added later): the missing slots join at level 0,
//   saved at once; entries beyond the slots are kept for a build that has them;
// - a negative level reads as 0.
//
// Starting (Init) puts the saved levels' buffs on the tower at once: a tower in the
// build stage and in the fight carries its upgrades whether or not the player opened
// the upgrade popup. Every refresh (UpdateUpgrades: the popup's opening, every gems
// change while the popup follows them, every purchase) builds the items again and
// replaces each slot's buff, so the tower holds at most one buff per slot. A slot whose
// buff changes nothing (an addition of 0 or a factor of 1, as at level 0) adds none:
// it would only keep a crate's buff of the same parameter and mode away.
//
// A purchase (BuyUpgrade) is refused, changing nothing, at the top level, without the
// gems, for a slot that cannot be priced and for a slot index out of range. Accepted,
// the level and the gems taken are on the file together before it returns: the record
// is written first and the gems' commit carries both, so a run killed right after a
// purchase neither loses the level nor charges twice.
//
// This folder owns the upgrade items and the manager. It uses the game configuration's
// slots (app/config), the save system (app/saving), the buffs (battle/buffs), the gems
// (meta/currency) and the upgradeable parameters' steps (meta/upgrades). Main thread
// only.

#include "app/saving/ISaveable.h"
#include "battle/upgrades/UpgradeItem.h"
#include "core/behaviours/Multicast.h"
#include "engine/json/Field.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class Currency;
}
namespace Rampart::App::Config {
struct UpgradeSlot;
}
namespace Rampart::Battle::Buffs {
struct BuffConfig;
class TowerBuffManager;
} // namespace Rampart::Battle::Buffs

namespace Rampart::Battle::Upgrades {

class UpgradeManager final : public Engine::Behaviour, public App::Saving::ISaveable {
public:
    // The saved level of one slot; the names are saved data.
    struct UpgradeObject {
        int Id = 0;
        int Level = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("Id", &UpgradeObject::Id),
                                   Engine::Field("Level", &UpgradeObject::Level));
        }
    };
    // The saved record; the names are saved data.
    struct ListWrapper {
        std::vector<UpgradeObject> ActivedList;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("ActivedList", &ListWrapper::ActivedList));
        }
    };

    static constexpr std::string_view SaveKey = "PermanentUpgrades";
    static constexpr std::string_view DamagedKey = "PermanentUpgrades.Damaged";

    // Raised at the end of every refresh.
    Core::Behaviours::Multicast<UpgradeManager> UpgradeDataChenged;

    // Takes the gems, keeps the buff manager (followed by reference), registers with the
    // save system, reads the record and puts the saved levels' buffs on the tower. A
    // second call starts over with the new buff manager.
    void Init(Buffs::TowerBuffManager& towerBuffManager);
    bool IsInitialised() const { return _initialised; }

    // ISaveable: the record under SaveKey (see above).
    void LoadSave() override;
    void Save() override;

    // From now on every change of the gems runs UpdateUpgrades; UnSubscribeOnCurrency
    // ends that. Subscribing twice subscribes once.
    void SubscribeOnCurrency();
    void UnSubscribeOnCurrency();

    // The items again from the slots and the saved levels, the buffs to the tower, then
    // UpgradeDataChenged.
    void UpdateUpgrades();
    // The items of the last refresh, one per slot in slot order.
    const std::vector<UpgradeItem>& Items() const { return _objects; }
    // The saved levels, one per slot at least, in slot order.
    const std::vector<UpgradeObject>& Data() const { return _data; }
    int SlotCount() const { return static_cast<int>(_slots.size()); }

    // The gems cover the item's price (false when it cannot be priced).
    bool HasMoneyForUpgrade(const UpgradeItem& item) const;
    // Affordable and below the top level: what a purchase of it needs.
    bool IsAvailable(const UpgradeItem& item) const;
    // Whether any slot at its saved level is available; works from the saved levels,
    // also before the first refresh.
    bool CanBuySomeUpgrades() const;
    // The prices of the next levels of the last refresh's items summed (items at the top
    // level count with the price their next level would have); 0 before a refresh.
    int GetPriceForAllUpgrades() const;
    // The gems spent so far on the last refresh's items: each item's prices of levels 0
    // to its level − 1; 0 before a refresh.
    int GetSpentMoneyOnUpgrades() const;

    // Buys the next level of slot `slot` with gems; false when refused (see above).
    bool BuyUpgrade(std::size_t slot);

    // Every slot's buff replaced by the one of its level: the slot's own buff removed
    // when held (which removes the one made from this slot before), then the new one
    // added unless it changes nothing.
    void AddAllBuffsToTower();

    void OnDestroy() override;
    // Also here: a component whose object never woke hears no OnDestroy.
    ~UpgradeManager() override;

    std::string TypeName() const override { return "UpgradeManager"; }

private:
    // The item of slot i at the saved level.
    UpgradeItem MakeItem(std::size_t slot) const;
    // The slots' buffs from their assets; a slot whose asset does not read has none
    // (logged): it cannot be priced or bought.
    void LoadSlotBuffs();
    // One entry per slot at level 0.
    void MakeDefaults();
    // The record on the file now; a failure is logged with `what` was not saved.
    void Commit(const char* what);

    Engine::Ref<Buffs::TowerBuffManager> _towerTowerBuffManager;
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> _currency;
    // The game configuration's slots (it lives for the run) and their buffs.
    std::vector<const App::Config::UpgradeSlot*> _slots;
    std::vector<std::shared_ptr<const Buffs::BuffConfig>> _slotBuffs;
    std::vector<UpgradeObject> _data;
    std::vector<UpgradeItem> _objects;
    int _currencySubscription = 0;
    bool _initialised = false;
};

} // namespace Rampart::Battle::Upgrades
