#pragma once
// `LootBoxManager`: the loot-box slots of the build stage, for the whole run. The boxes
// a won fight shot are added here (AddLootBox, once per box); each takes a free slot
// and waits a time that grows with the slots already taken; once its time has passed,
// or after a rewarded advertisement, it opens into one random block of the shop's
// unlocked kinds at the settings' LootLevel, which the player drags or tap-places from
// the slot onto the grid.
//
// The manager is a component of the game scene, owned by the game context, and lives
// across level loads; each level starts it again (Init) with that level's tower
// constructor, tap placer and shop selection; the first start of a run joins the save
// system and loads the slots.
//
// Saved under "LootBoxes" (ListWrapper): the slots, whether a box was ever opened, whether
// a box came since the last drop phase began, and the number of boxes opened. The slots
// are written at once whenever a box is added or opened and whenever a slot's state
// changes, so a run killed then keeps them; save-all writes them too.
//
// Loading repairs what a stopped run can leave behind (each with a message): a box that
// waited for the player's choice (a pending box) waits for its open date as any other;
// a block that was on its way (InAir) is back in its slot; a list that is shorter or
// longer than SlotCount keeps the boxes that fit; a state the game does not know empties
// its slot.
//
// Slot order is the bar's order. A pending box counts as taken, so boxes added one
// after another go to slots of their own; the received-box popup asks only about the
// newest, and an older pending box then waits for its open date.
//
// This folder owns the slots, the manager, their popups' names (LootBoxPopups.h) and the
// presenters' view of the manager (ILootSlotHandler.h). It uses the loot-box settings of
// the game configuration (app/config), the save system (app/saving), the tick dates of
// the last session (app/session), the tower constructor, tap placer and shop selection
// of the build stage and the block catalogue (battle/constructor, battle/tower), the
// collection helpers (core/extensions), and opens its two popups on the game screen
// (ui/popups). Main thread only.

#include "app/config/LootBoxSettings.h"
#include "app/saving/ISaveable.h"
#include "core/behaviours/Multicast.h"
#include "engine/json/Field.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "meta/lootbox/ILootSlotHandler.h"
#include "meta/lootbox/LootBoxSlot.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {
class BlockConfig;
}
namespace Corvane::Rampart::Core::Constructor {
class IConstructorHandler;
class ISelectManager;
class ModuleTapPlacer;
} // namespace Corvane::Rampart::Core::Constructor

namespace Corvane::Rampart::Core::LootBox {

class LootBoxManager final : public Engine::Behaviour,
                             public ::Rampart::App::Saving::ISaveable,
                             public ILootSlotHandler {
public:
    static constexpr std::string_view SaveKey = "LootBoxes";

    // The record saved under SaveKey; the names are saved data.
    struct ListWrapper {
        std::vector<LootBoxSlot> List;
        int BoxOpened = 0;
        int GotLootBox = 0;
        int OpenedLootBoxes = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("List", &ListWrapper::List),
                                   Engine::Field("BoxOpened", &ListWrapper::BoxOpened),
                                   Engine::Field("GotLootBox", &ListWrapper::GotLootBox),
                                   Engine::Field("OpenedLootBoxes", &ListWrapper::OpenedLootBoxes));
        }
    };

    using ManagerEvent = ::Rampart::Core::Behaviours::Multicast<LootBoxManager>;

    // Raised after the received-box popup was asked for.
    ManagerEvent PopupOpened;
    // A box came in the last fight and the received-box popup should ask about it at
    // the next level start. Not saved: after a restart the box simply waits.
    bool IsNeedShowLootboxPopup = false;

    // Stores the settings and the level's three (each may be null: a level without a
    // build stage, whose boxes then cannot leave their slots), follows the tap placer's
    // placements; the first call of the run also joins the save system and loads. Called
    // by the level at every level start. Settings the slots cannot work with (see
    // LootBoxSettings.h) are reported here.
    void Init(const LootBoxSettings& settings, Constructor::IConstructorHandler* towerConstructor,
              Constructor::ModuleTapPlacer* moduleTapPlacer, Constructor::ISelectManager* selectManager);
    bool IsInitialised() const { return _inited; }
    const LootBoxSettings& Settings() const { return _settings; }

    // ISaveable: the record under SaveKey.
    void LoadSave() override;
    void Save() override;

    // One box received: it takes the first free slot, waits
    // TimeForOpenLootBoxInSec[the slots taken before it] seconds, and is the one the
    // received-box popup will ask about. Nothing (logged) when no slot is free.
    void AddLootBox();
    // Opens the received-box popup for the newest box, then raises PopupOpened. Nothing
    // without a received box or a game screen (logged).
    void ShowReceivingLootBoxPopup();

    // ILootSlotHandler (see there).
    void OpenWithAnimation(LootBoxSlot& slot) override;
    // The block: one of the shop's unlocked kinds other than the linking block that has
    // a LootLevel preset, uniformly at random, at LootLevel. Counts the box opened.
    bool Open(LootBoxSlot& slot, bool updateState) override;
    // Makes the slot's block through the tower constructor at (0, Position.y,
    // Position.z), following the pointer; the slot is InAir until the block lands (or
    // merges: the slot empties) or is dropped anywhere else (the block is back). Only a
    // slot WithLoot.
    void Create(LootBoxSlot& slot) override;
    void FinishUnlocking(LootBoxSlot& slot) override;
    std::string_view GetIcon(const LootBoxSlot& slot) const override;
    ::Rampart::Battle::Tower::BlockConfig* GetConfig(const LootBoxSlot& slot) const override;
    void Select(Constructor::ISelectableModule& presenter, LootBoxSlot& slot) override;

    // The tap placer placed the module of `item`: when that is the selected slot's
    // presenter, the slot gave its block (Empty) and the selection ends.
    void OnPlaceModule(Constructor::ISelectableModule* item);

    // The slot at `index`; null (logged) outside 0 to SlotCount − 1.
    LootBoxSlot* GetSlotData(int index);
    int SlotCount() const { return static_cast<int>(_lootBoxSlots.size()); }
    // A new box would find a free slot.
    bool HasPlace() const;
    // Slots that hold something or a pending box.
    int OccupiedCount() const;
    // Some box waits for its open date (an advertisement could open it now).
    bool HasLootBoxForOpenNow() const;
    // The slot of the newest box received in this run; null before the first.
    LootBoxSlot* LastReceivedLootBox();

    int OpenedLootBoxes() const { return _openedLootBoxed; }
    bool BoxAlreadyOpened() const { return _boxAlreadyOpened; }
    bool GotLootBox() const { return _gotLootBox; }
    void SetGotLootBox(bool got) { _gotLootBox = got; }

    // Each frame: a waiting box whose open date has come may be opened.
    void Update() override;
    void OnDestroy() override;
    ~LootBoxManager() override;

    std::string TypeName() const override { return "LootBoxManager"; }

private:
    // The slots as the saved record had them, repaired (see above); true when anything
    // had to be repaired. Messages name the fault.
    bool TakeSlots(std::vector<LootBoxSlot> saved);
    bool RepairSlot(LootBoxSlot& slot, int index);
    void FollowSlots();
    void UnfollowSlots();
    void OnSlotStateChanged(LootBoxSlot& slot, LootBoxSlot::State state);
    // The slots on the file at once, unless a change of several steps is under way
    // (it saves once at its end).
    void SaveSoon();
    // The selected slot's presenter stops being selected, when it still is.
    void EndSelection();
    // The waiting time of a box that finds `occupied` slots taken.
    double OpenTime(int occupied) const;
    void ReportSettings() const;
    Constructor::IConstructorHandler* ConstructorHandler() const;
    Constructor::ISelectManager* SelectManager() const;
    void FollowTapPlacer(Constructor::ModuleTapPlacer* moduleTapPlacer);
    void UnfollowTapPlacer();
    // The popup `name` on the game screen, initialised with this manager and `slot`.
    bool OpenPopup(std::string_view name, LootBoxSlot& slot);
    int IndexOf(const LootBoxSlot& slot) const;

    LootBoxSettings _settings;
    Engine::Ref<Engine::Component> _towerConstructor;
    Engine::Ref<Engine::Component> _selectManager;
    Engine::Ref<Constructor::ModuleTapPlacer> _moduleTapPlacer;
    int _placedSubscription = 0;
    // The selected presenter and its slot.
    Engine::Ref<Engine::Component> _selectedSlot;
    LootBoxSlot* _selectedLootBoxSlot = nullptr;

    // In place for the run: presenters and popups hold them.
    std::vector<std::unique_ptr<LootBoxSlot>> _lootBoxSlots;
    std::vector<int> _stateSubscriptions;
    int _lastReceivedLootBoxIndex = -1;
    int _openedLootBoxed = 0;
    bool _boxAlreadyOpened = false;
    bool _gotLootBox = false;
    bool _inited = false;
    bool _deferSaves = false;
};

} // namespace Corvane::Rampart::Core::LootBox
