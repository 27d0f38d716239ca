/*
 * Keeps the bar of loot-box slots: a box comes in through AddLootBox, waits under Update, is
 * opened into a block, and the block leaves by drag or by tap. Each slot reports its state changes
 * to one handler, which ends a stale selection and saves, so code that moves a slot on need only
 * set its state. Init comes first: it takes the settings and collaborators, and its first call
 * loads the save. Steps that change several things hold saving back with _deferSaves and save once
 * at the end.
 */
#include "meta/lootbox/LootBoxManager.h"

#include "app/saving/SaveSystem.h"
#include "app/session/LastSessionHandler.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorShopConfig.h"
#include "battle/constructor/IConstructorHandler.h"
#include "battle/constructor/ISelectManager.h"
#include "battle/constructor/ISelectableModule.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockPreset.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/TowerPart.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "meta/lootbox/LootBoxPopups.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"

#include <algorithm>
#include <utility>

namespace Corvane::Rampart::Core::LootBox {
namespace {

using ::Rampart::App::Saving::SaveSystem;
using ::Rampart::App::Session::LastSessionHandler;
using ::Rampart::Battle::Tower::BlockConfig;
using ::Rampart::Battle::Tower::BlockType;
using State = LootBoxSlot::State;

// Used for the text of log messages; the settings themselves arrive through Init.
constexpr const char* SettingsFile = "Configs/GameConfig.json";

// True for a box not yet opened: waiting for its date, ready to open, or still undecided by the
// player. Open refuses a slot that fails this test.
bool HoldsBox(const LootBoxSlot& slot) {
    const State state = slot.CurrentState();
    return state == State::Unlocking || state == State::CanUnlock || slot.IsPending();
}

// A block a box may give: an unlocked kind that stands on its own (the linking block
// only joins others) and reaches the loot level.
std::vector<BlockConfig*> RewardCandidates(int lootLevel) {
    const auto& shop = ::Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig;
    return shop.GetUnlockedBlocks([lootLevel](const BlockConfig& config) {
        // With a loot level of 3, a kind whose levels end at 2 is left out, because it has no
        // preset to give at that level.
        return config.ConstructorSettings.Type != BlockType::LinkingBlock && config.MaxLevel() >= lootLevel;
    });
}

BlockConfig* CatalogueEntry(const LootBoxSlot& slot) {
    return ::Rampart::Battle::Tower::ConstructorConfig::Instance().GetBlockConfig(slot.BlockInfo.Type);
}

} // namespace

// --- Start and saving -----------------------------------------------------------------

void LootBoxManager::Init(const LootBoxSettings& settings, Constructor::IConstructorHandler* towerConstructor,
                          Constructor::ModuleTapPlacer* moduleTapPlacer,
                          Constructor::ISelectManager* selectManager) {
    _settings = settings;
    // Held as component references and cast back to the interface on use, so a collaborator that
    // has been destroyed reads as null. One that is no component is null from the start.
    _towerConstructor = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(towerConstructor));
    _selectManager = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(selectManager));
    _selectedSlot.Reset();
    _selectedLootBoxSlot = nullptr;
    FollowTapPlacer(moduleTapPlacer);
    // A later call renews only the settings and the collaborators. Registering and loading happen
    // once, so the slots keep the states they have now.
    if (_inited) {
        return;
    }
    ReportSettings();
    // SaveSoon writes nothing until this is set; during the load below, _deferSaves holds it back
    // instead.
    _inited = true;
    SaveSystem::Register(*this);
    LoadSave();
}

void LootBoxManager::ReportSettings() const {
    if (_settings.SlotCount < 0) {
        Engine::Log::Error("LootBoxSettings.SlotCount in {} is {}; the bar has no slots then. Give it 4",
                           SettingsFile, _settings.SlotCount);
    }
    const int needed = std::max(_settings.SlotCount, 0);
    if (static_cast<int>(_settings.TimeForOpenLootBoxInSec.size()) < needed) {
        Engine::Log::Warning(
            "LootBoxSettings.TimeForOpenLootBoxInSec in {} has {} entries for {} slots; a box "
            "that finds more slots taken waits as long as the last entry (no entry: not at all). "
            "Give it one entry per slot",
            SettingsFile, _settings.TimeForOpenLootBoxInSec.size(), needed);
    }
    if (_settings.LootLevel < 1) {
        Engine::Log::Error("LootBoxSettings.LootLevel in {} is {}; modules have levels from 1, so no box can "
                           "open. Give it the level the boxes' blocks have",
                           SettingsFile, _settings.LootLevel);
    }
}

void LootBoxManager::LoadSave() {
    // A save in the middle of loading would replace the file with a half-filled bar, so saving
    // waits until the slots are in place.
    _deferSaves = true;
    const ListWrapper saved = SaveSystem::Load<ListWrapper>(SaveKey, ListWrapper{});
    // The flags are stored as 1 or 0, and any other number reads as false.
    _boxAlreadyOpened = saved.BoxOpened == 1;
    _gotLootBox = saved.GotLootBox == 1;
    _openedLootBoxed = saved.OpenedLootBoxes;
    const bool repaired = TakeSlots(saved.List);
    _deferSaves = false;
    if (repaired) {
        // The repair is on the file before anything else can happen to the slots.
        SaveSystem::SaveNow(*this);
    }
}

// Builds the record that LoadSave reads, so a field added here must be read there too. The index
// of the last received box is left out: it counts for this run only.
void LootBoxManager::Save() {
    ListWrapper record;
    record.List.reserve(_lootBoxSlots.size());
    for (const auto& slot : _lootBoxSlots) {
        record.List.push_back(*slot);
    }
    record.BoxOpened = _boxAlreadyOpened ? 1 : 0;
    record.GotLootBox = _gotLootBox ? 1 : 0;
    record.OpenedLootBoxes = _openedLootBoxed;
    SaveSystem::Save<ListWrapper>(SaveKey, record);
}

void LootBoxManager::SaveSoon() {
    // Code that sets _deferSaves must clear it and then call this, or its changes stay off the
    // file until the next save.
    if (!_deferSaves && _inited) {
        SaveSystem::SaveNow(*this);
    }
}

// Fits the saved list to the bar and copies it into the live slots; true means the file no longer
// matches and must be written again. With 5 saved slots and a bar of 4, the first four keep their
// places and the fifth, if taken, moves to the first free slot. Repairs run before the fitting, so
// that whether a slot is taken is judged on a valid state.
bool LootBoxManager::TakeSlots(std::vector<LootBoxSlot> saved) {
    bool repaired = false;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // RepairSlot stands on the left so that it runs for every slot; the other way round, the
        // first repair would short-circuit the rest.
        repaired = RepairSlot(saved[i], static_cast<int>(i)) || repaired;
    }
    const std::size_t count = static_cast<std::size_t>(std::max(_settings.SlotCount, 0));
    std::vector<LootBoxSlot> slots(count);
    std::copy_n(saved.begin(), std::min(count, saved.size()), slots.begin());
    // An empty list is not a mismatch: it gives a bar of free slots and asks for no rewrite.
    if (saved.size() != count && !saved.empty()) {
        repaired = true;
        Engine::Log::Warning(
            "Saved \"{}\" holds {} slots and the bar has {}; the saved slots that fit are kept", SaveKey,
            saved.size(), count);
    }
    // What a longer list holds beyond the bar goes to the free slots, in order.
    for (std::size_t i = count; i < saved.size(); ++i) {
        if (!saved[i].IsTaken()) {
            continue;
        }
        auto free = std::ranges::find_if(slots, [](const LootBoxSlot& slot) { return !slot.IsTaken(); });
        if (free == slots.end()) {
            Engine::Log::Error(
                "Saved \"{}\": slot {} ({}) finds no free slot in the bar of {} and is dropped", SaveKey, i,
                StateName(saved[i].CurrentState()), count);
            continue;
        }
        *free = saved[i];
    }
    // The objects stay in place: a presenter may hold one.
    UnfollowSlots();
    // Shrinking destroys the slots past the end, so they had to be unfollowed first. Growing adds
    // null pointers, which the loop below fills, while the slots that stay keep their addresses.
    _lootBoxSlots.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!_lootBoxSlots[i]) {
            _lootBoxSlots[i] = std::make_unique<LootBoxSlot>();
        }
        *_lootBoxSlots[i] = slots[i];
    }
    // The slot of the last received box is gone, so there is no box left to ask about; -1 stands
    // for none.
    if (_lastReceivedLootBoxIndex >= static_cast<int>(count)) {
        _lastReceivedLootBoxIndex = -1;
    }
    FollowSlots();
    return repaired;
}

// Turns one loaded slot into something the bar can work with, and returns true when the file
// should be rewritten. The state's range is checked first, because the later steps all rely on a
// real state.
bool LootBoxManager::RepairSlot(LootBoxSlot& slot, int index) {
    const int state = static_cast<int>(slot.CurrentState());
    // Compared as numbers, since a saved integer may match no enumerator. The test relies on Empty
    // being the lowest state and InAir the highest.
    if (state < static_cast<int>(State::Empty) || state > static_cast<int>(State::InAir)) {
        Engine::Log::Error("Saved \"{}\": slot {} has the state {}, which no slot has; it is emptied",
                           SaveKey, index, state);
        slot = LootBoxSlot{};
        return true;
    }
    bool repaired = false;
    if (!LastSessionHandler::IsValidTicks(slot.OpenDataInTicks())) {
        Engine::Log::Warning(
            "Saved \"{}\": slot {} opens at {} ticks, outside years 1 to 9999; its box may be "
            "opened now",
            SaveKey, index, slot.OpenDataInTicks());
        slot.SetOpenDataInTicks(0);
        repaired = true;
    }
    if (slot.CurrentState() == State::InAir) {
        // Its block was flying in or being dragged out when the game stopped: it never
        // landed anywhere, so it is back in the slot.
        Engine::Log::Info("Saved \"{}\": slot {} had its block on its way; the block is back in the slot",
                          SaveKey, index);
        slot.SetState(State::WithLoot);
        repaired = true;
    }
    if (slot.IsPending()) {
        // The game stopped before the player chose: the box waits for its date.
        Engine::Log::Info("Saved \"{}\": slot {} holds a box the player had not decided on; it waits for its "
                          "open date",
                          SaveKey, index);
        slot.SetState(State::Unlocking);
        repaired = true;
    }
    if (!slot.CanUnlock()) {
        slot.SetState(State::Unlocking);
    }
    return repaired;
}

// Subscription i belongs to slot i, and UnfollowSlots relies on that pairing, so the slot list
// must not be reordered or resized between the two.
void LootBoxManager::FollowSlots() {
    _stateSubscriptions.clear();
    for (const auto& slot : _lootBoxSlots) {
        // A plain pointer is enough here: the slot is a heap object with a fixed address, and it
        // is unfollowed before it is destroyed.
        LootBoxSlot* followed = slot.get();
        _stateSubscriptions.push_back(slot->StateChanged.Subscribe(
            [this, followed](State state) { OnSlotStateChanged(*followed, state); }));
    }
}

void LootBoxManager::UnfollowSlots() {
    for (std::size_t i = 0; i < _stateSubscriptions.size() && i < _lootBoxSlots.size(); ++i) {
        if (_lootBoxSlots[i]) {
            _lootBoxSlots[i]->StateChanged.Unsubscribe(_stateSubscriptions[i]);
        }
    }
    _stateSubscriptions.clear();
}

void LootBoxManager::OnSlotStateChanged(LootBoxSlot& slot, State state) {
    // The selected slot that no longer holds its block (dragged out, emptied) must not
    // let a tap place that block as well.
    if (&slot == _selectedLootBoxSlot && state != State::WithLoot) {
        EndSelection();
    }
    SaveSoon();
}

// --- Boxes ----------------------------------------------------------------------------

double LootBoxManager::OpenTime(int occupied) const {
    const std::vector<int>& times = _settings.TimeForOpenLootBoxInSec;
    if (times.empty()) {
        return 0.0;
    }
    // The number of taken slots picks the entry, held to the last one. With the times {60, 300,
    // 900}, no taken slot gives 60, two give 900, and five give 900 as well.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(occupied, 0)), times.size() - 1);
    // A negative entry counts as no wait.
    return static_cast<double>(std::max(times[index], 0));
}

// Puts a new box into the first free slot. Its wait depends on the slots taken before it, counted
// while its own slot is still free, so the first box in an empty bar uses entry 0.
void LootBoxManager::AddLootBox() {
    auto free = std::ranges::find_if(_lootBoxSlots, [](const auto& slot) { return !slot->IsTaken(); });
    if (free == _lootBoxSlots.end()) {
        Engine::Log::Warning("LootBoxManager: a box came and all {} slots are taken; it is not kept",
                             _lootBoxSlots.size());
        return;
    }
    // Several slots may change below; the file gets the whole step in one save.
    _deferSaves = true;
    // Only the newest box is asked about; one received before it waits for its date.
    for (const auto& slot : _lootBoxSlots) {
        // This loop runs before the new box has its date, so it can only reach older boxes.
        if (slot->IsPending()) {
            slot->SetState(State::Unlocking);
        }
    }
    (*free)->SetDateForOpen(OpenTime(OccupiedCount()));
    IsNeedShowLootboxPopup = true;
    _gotLootBox = true;
    _lastReceivedLootBoxIndex = static_cast<int>(free - _lootBoxSlots.begin());
    _deferSaves = false;
    SaveSoon();
}

// The block is drawn here and not when the box arrives, so a kind unlocked during the wait can
// still come out. The checks come before any change, which is what lets a false result mean an
// untouched slot. With `updateState` false, the slot keeps its box state and the next step has to
// move it on.
bool LootBoxManager::Open(LootBoxSlot& slot, bool updateState) {
    if (!HoldsBox(slot)) {
        Engine::Log::Warning("LootBoxManager: slot {} holds no box to open ({})", IndexOf(slot),
                             StateName(slot.CurrentState()));
        return false;
    }
    if (_settings.LootLevel < 1) {
        Engine::Log::Error("LootBoxManager: no box opens with LootBoxSettings.LootLevel {} in {}; the box in "
                           "slot {} stays closed",
                           _settings.LootLevel, SettingsFile, IndexOf(slot));
        return false;
    }
    BlockConfig* chosen = ::Rampart::Core::Extensions::CollectionExtensions::RandomElement(
        RewardCandidates(_settings.LootLevel));
    if (chosen == nullptr) {
        Engine::Log::Error(
            "LootBoxManager: the shop has no unlocked kind but the linking block with a level {} "
            "preset; the box in slot {} stays closed",
            _settings.LootLevel, IndexOf(slot));
        return false;
    }
    // The block, the counters and the state go into one save, so the file cannot count an opened
    // box without its block.
    _deferSaves = true;
    slot.BlockInfo = {chosen->ConstructorSettings.Type, _settings.LootLevel};
    _boxAlreadyOpened = true;
    ++_openedLootBoxed;
    if (updateState) {
        slot.SetState(State::WithLoot);
    }
    _deferSaves = false;
    // Needed even when the state stays as it was, because the block and the counters have changed
    // without raising a state event.
    SaveSoon();
    return true;
}

void LootBoxManager::OpenWithAnimation(LootBoxSlot& slot) {
    if (!Open(slot, false)) {
        return;
    }
    if (!OpenPopup(LootBoxOpenPopupName, slot)) {
        // Without the popup nothing flies the block in: it goes to the slot at once.
        slot.SetState(State::WithLoot);
    }
}

void LootBoxManager::FinishUnlocking(LootBoxSlot& slot) {
    slot.FinishUnlocking();
}

void LootBoxManager::ShowReceivingLootBoxPopup() {
    LootBoxSlot* slot = LastReceivedLootBox();
    if (slot == nullptr) {
        Engine::Log::Warning(
            "LootBoxManager: no box was received in this run; there is nothing to ask about");
        return;
    }
    if (OpenPopup(LootReceivedPopupName, *slot)) {
        // Raised only when the popup did open, so listeners do not react to one that was never
        // shown.
        PopupOpened.Raise();
    }
}

// A false result means that no popup will act on the slot, so the caller has to settle it, as
// OpenWithAnimation does.
bool LootBoxManager::OpenPopup(std::string_view name, LootBoxSlot& slot) {
    ::Rampart::UI::Popups::GameScreen* screen = ::Rampart::UI::Popups::GameScreen::Instance();
    if (screen == nullptr) {
        Engine::Log::Warning("LootBoxManager: no game screen to open \"{}\" on", name);
        return false;
    }
    // The callback reaches the manager through a reference that can be tested. The plain slot
    // pointer is used only after that test, since the manager owns the slots.
    const Engine::Ref<LootBoxManager> self(*this);
    LootBoxSlot* target = &slot;
    try {
        screen->OpenPopup<LootBoxPopup>(name, [self, target](LootBoxPopup& popup) {
            if (self) {
                popup.Initialize(self.Get(), target);
            }
        });
    } catch (const ::Rampart::UI::Popups::MissingPopupError& error) {
        // Only a missing popup becomes a false result; other exceptions pass through to the
        // caller.
        Engine::Log::Error("LootBoxManager: \"{}\" cannot open: {}", name, error.what());
        return false;
    }
    return true;
}

// --- Blocks out of the slots -----------------------------------------------------------

void LootBoxManager::Create(LootBoxSlot& slot) {
    if (slot.CurrentState() != State::WithLoot) {
        Engine::Log::Warning("LootBoxManager: slot {} has no block to take out ({})", IndexOf(slot),
                             StateName(slot.CurrentState()));
        return;
    }
    Constructor::IConstructorHandler* handler = ConstructorHandler();
    if (handler == nullptr) {
        Engine::Log::Warning("LootBoxManager: this level has no build stage; the block stays in slot {}",
                             IndexOf(slot));
        return;
    }
    ::Rampart::Battle::Tower::TowerPart* part =
        handler->CreateBlock(slot.BlockInfo, {0.0f, slot.Position.y, slot.Position.z});
    Constructor::ConstructorBlock* block = part != nullptr ? part->Constructor() : nullptr;
    // No block was made, and the slot has not been touched yet, so it still holds its loot.
    if (block == nullptr) {
        return;
    }
    // The change also ends a tap selection of this slot and saves. If the game stops before the
    // block settles, RepairSlot turns InAir back into WithLoot at the next load.
    slot.SetState(State::InAir);
    // Once: the first landing, merge or throw-away settles where the block is.
    auto subscription = std::make_shared<int>(0);
    // The callback needs its own subscription number to unsubscribe, but that number exists only
    // once Subscribe has returned. The shared integer is filled afterwards and read when the event
    // comes.
    const Engine::Ref<LootBoxManager> self(*this);
    const Engine::Ref<Constructor::ConstructorBlock> blockRef(*block);
    LootBoxSlot* target = &slot;
    *subscription = block->StateInGridChanged.Subscribe([self, blockRef, target, subscription] {
        Constructor::ConstructorBlock* settled = blockRef.Get();
        if (settled == nullptr) {
            return;
        }
        settled->StateInGridChanged.Unsubscribe(*subscription);
        // The slot may have moved on in the meantime; the outcome counts only while it still waits
        // for this block.
        if (self && target->CurrentState() == State::InAir) {
            // A block in the grid or merged into another is used up and frees the slot. In any
            // other case, such as a throw-away, it comes back to the slot.
            target->SetState(settled->IsInGrid() || settled->IsMerged ? State::Empty : State::WithLoot);
        }
    });
}

void LootBoxManager::Select(Constructor::ISelectableModule& presenter, LootBoxSlot& slot) {
    // Only a block can be placed by a tap; a box opens through its buttons.
    if (slot.CurrentState() != State::WithLoot) {
        return;
    }
    Constructor::ISelectManager* selector = SelectManager();
    if (selector == nullptr) {
        return;
    }
    // The presenter and its slot are remembered as a pair before the selector runs, so a placement
    // that follows can find which slot to empty.
    _selectedSlot = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(&presenter));
    _selectedLootBoxSlot = &slot;
    selector->Select(presenter);
}

// Answers the tap placer's report of a placed module. Only the remembered presenter empties a
// slot; modules placed from elsewhere are ignored. Both sides are compared as components, because
// interface pointers to one object need not be equal.
void LootBoxManager::OnPlaceModule(Constructor::ISelectableModule* item) {
    Engine::Component* placed = dynamic_cast<Engine::Component*>(item);
    // The null test must come first. If the presenter has been destroyed, its reference reads as
    // null while the slot pointer may still be set, and a null item would then match and empty the
    // slot.
    if (placed == nullptr || placed != _selectedSlot.Get() || _selectedLootBoxSlot == nullptr ||
        _selectedLootBoxSlot->CurrentState() != State::WithLoot) {
        return;
    }
    // The slot's only block stands now; the selection ends with the state change.
    _selectedLootBoxSlot->SetState(State::Empty);
}

void LootBoxManager::EndSelection() {
    Engine::Component* presenter = _selectedSlot.Get();
    // Both fields are cleared before the selector is told, so a call that comes back from
    // UnSelectModule finds no selection left to end.
    _selectedSlot.Reset();
    _selectedLootBoxSlot = nullptr;
    Constructor::ModuleTapPlacer* placer = _moduleTapPlacer.Get();
    Constructor::ShopModuleSelector* selector =
        placer != nullptr ? placer->_shopModuleSelector.Get() : nullptr;
    if (presenter == nullptr || selector == nullptr) {
        return;
    }
    // The selector may hold another module by now; that newer choice is left alone.
    if (dynamic_cast<Engine::Component*>(selector->SelectedModule()) == presenter) {
        selector->UnSelectModule();
    }
}

std::string_view LootBoxManager::GetIcon(const LootBoxSlot& slot) const {
    const BlockConfig* config = GetConfig(slot);
    const int level = slot.BlockInfo.Level;
    // The level is checked before the preset is looked up: for a kind with levels up to 3, both 0
    // and 4 give an empty icon.
    if (config == nullptr || level < 1 || level > config->MaxLevel()) {
        return {};
    }
    const ::Rampart::Battle::Tower::BlockPreset* preset = config->GetSpecificPreset(level);
    // The view points at the preset's own text, so it must not be kept longer than the catalogue
    // entry.
    return preset != nullptr ? std::string_view(preset->Icon) : std::string_view{};
}

BlockConfig* LootBoxManager::GetConfig(const LootBoxSlot& slot) const {
    return CatalogueEntry(slot);
}

// --- Reading the slots -----------------------------------------------------------------

LootBoxSlot* LootBoxManager::GetSlotData(int index) {
    if (index < 0 || index >= SlotCount()) {
        Engine::Log::Warning("LootBoxManager: slot {} was asked for; the bar has slots 0 to {}", index,
                             SlotCount() - 1);
        return nullptr;
    }
    // The manager keeps ownership; the caller may hold the pointer only while the slot exists.
    return _lootBoxSlots[static_cast<std::size_t>(index)].get();
}

bool LootBoxManager::HasPlace() const {
    return std::ranges::any_of(_lootBoxSlots, [](const auto& slot) { return !slot->IsTaken(); });
}

int LootBoxManager::OccupiedCount() const {
    return static_cast<int>(
        std::ranges::count_if(_lootBoxSlots, [](const auto& slot) { return slot->IsTaken(); }));
}

// True while a box is still waiting in Unlocking. A box that has already reached CanUnlock does
// not count.
bool LootBoxManager::HasLootBoxForOpenNow() const {
    return std::ranges::any_of(_lootBoxSlots,
                               [](const auto& slot) { return slot->CurrentState() == State::Unlocking; });
}

// The index names a place and not a box: the slot may have been opened or emptied since the box
// arrived.
LootBoxSlot* LootBoxManager::LastReceivedLootBox() {
    if (_lastReceivedLootBoxIndex < 0 || _lastReceivedLootBoxIndex >= SlotCount()) {
        return nullptr;
    }
    return _lootBoxSlots[static_cast<std::size_t>(_lastReceivedLootBoxIndex)].get();
}

int LootBoxManager::IndexOf(const LootBoxSlot& slot) const {
    for (std::size_t i = 0; i < _lootBoxSlots.size(); ++i) {
        // Compared by address, so a copy of a slot gives -1 even when its contents are the same.
        if (_lootBoxSlots[i].get() == &slot) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LootBoxManager::Update() {
    for (const auto& slot : _lootBoxSlots) {
        // Only waiting boxes are checked against their date; a state change that comes of it is
        // handled and saved like any other.
        if (slot->CurrentState() == State::Unlocking) {
            slot->CheckFinishState();
        }
    }
}

// --- Collaborators ---------------------------------------------------------------------

Constructor::IConstructorHandler* LootBoxManager::ConstructorHandler() const {
    // Null when Init was given none or when the component has since been destroyed, so callers
    // must test the result.
    return dynamic_cast<Constructor::IConstructorHandler*>(_towerConstructor.Get());
}

Constructor::ISelectManager* LootBoxManager::SelectManager() const {
    return dynamic_cast<Constructor::ISelectManager*>(_selectManager.Get());
}

void LootBoxManager::FollowTapPlacer(Constructor::ModuleTapPlacer* moduleTapPlacer) {
    // The old placer is dropped even when the new one is null, so at most one placer reports here
    // at a time.
    UnfollowTapPlacer();
    if (moduleTapPlacer == nullptr) {
        return;
    }
    _moduleTapPlacer = Engine::Ref<Constructor::ModuleTapPlacer>(*moduleTapPlacer);
    // The callback holds `this` directly, so it has to be unsubscribed before the manager goes
    // away.
    _placedSubscription = moduleTapPlacer->PlacedModule.Subscribe(
        [this](Constructor::ISelectableModule* item) { OnPlaceModule(item); });
}

void LootBoxManager::UnfollowTapPlacer() {
    // A placer that has been destroyed reads as null, and there is nothing left to unsubscribe
    // from.
    if (Constructor::ModuleTapPlacer* placer = _moduleTapPlacer.Get()) {
        placer->PlacedModule.Unsubscribe(_placedSubscription);
    }
    _moduleTapPlacer.Reset();
    _placedSubscription = 0;
}

void LootBoxManager::OnDestroy() {
    UnfollowTapPlacer();
    // From here on the save system no longer reaches this manager, whose slots are about to go.
    SaveSystem::UnRegister(*this);
}

// Covers a manager destroyed without OnDestroy; after OnDestroy the placer reference is empty, and
// unfollowing again does nothing. The slots are unfollowed here, while they and their
// subscriptions still exist.
LootBoxManager::~LootBoxManager() {
    UnfollowTapPlacer();
    UnfollowSlots();
}

} // namespace Corvane::Rampart::Core::LootBox
