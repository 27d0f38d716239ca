/*
 * Builds, saves and restores the tower on the build grid and joins the grid, placer, unlocker,
 * shop and menu of a level. Init comes first: it reads the save, subscribes, starts the
 * collaborators and puts the saved modules back. Saved entries pass through PlanRestore, then
 * singly through SetBlockInGrid, which makes a module, stands it on its tiles and registers it
 * with the tower; a new module placed by tap ends in the same method. Events of the tower, placer,
 * unlocker, shop and drags lead to saves or withdraw the offer to restore the tower from before
 * the fight.
 */
#include "battle/constructor/TowerConstructor.h"

#include "app/haptics/VibrationManager.h"
#include "app/saving/SaveSystem.h"
#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorBlockPlacer.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/DragManager.h"
#include "battle/constructor/GridTilesUnlocker.h"
#include "battle/constructor/ILootSlotsView.h"
#include "battle/constructor/IModuleContextMenu.h"
#include "battle/constructor/LoadedSceneViews.h"
#include "battle/constructor/ModuleTapPlacer.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using ::Rampart::App::Saving::SaveSystem;
using ::Rampart::Battle::Tower::BlockConfig;
using ::Rampart::Battle::Tower::BlockType;

std::string Describe(const BlockSavingData& entry) {
    return fmt::format("kind {} level {} at ({}, {})", static_cast<int>(entry.BlockType), entry.Level,
                       entry.PosInGrid.x, entry.PosInGrid.y);
}

} // namespace

// The four references Init cannot do without. The shop, tap placer, selector and context menu may
// be missing and are tested where they are used.
bool TowerConstructor::HasReferences() const {
    return _grid.Get() != nullptr && _tower.Get() != nullptr && _gridTilesUnlocker.Get() != nullptr &&
           _blockPlacer.Get() != nullptr;
}

// A refusal comes before anything is stored, registered or subscribed, so Init can be called again
// once the missing references are set. A grid that cannot be made is no refusal: the rest of the
// start still runs.
void TowerConstructor::Init(::Rampart::Core::Visuals::IVisualService& visualService) {
    if (_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': Init refused: it is initialised already; the level "
                               "initialises it once per level scene",
                               Name());
        return;
    }
    if (!HasReferences()) {
        Engine::ContractFailed(
            "TowerConstructor '{}': Init refused: set _grid, _tower, _gridTilesUnlocker and "
            "_blockPlacer in the level scene",
            Name());
        return;
    }
    const ::Rampart::Battle::Tower::ConstructorConfig& config =
        ::Rampart::Battle::Tower::ConstructorConfig::Instance();
    _config = &config;
    try {
        // A grid that the scene generated already is kept: generating again would lay a
        // second set of tiles beside the first.
        if (_grid->Width() == 0 && _grid->Height() == 0) {
            _grid->Init(config.GridSettings);
        }
    } catch (const std::exception& error) {
        // A broken tile template: the level goes on without a build area rather than
        // stopping the game; no module can stand, and each is logged.
        Engine::Log::Error("TowerConstructor '{}': the build grid cannot be made: {}", Name(), error.what());
    }
    // Kept as a plain pointer and handed to each module that MakeModule starts later, so the
    // service must live as long as modules are made here.
    _visualService = &visualService;
    IsSaveGrid = true;
    SaveSystem::Register(*this);
    LoadSave();
    Subscribe();
    InitCollaborators(config);
    // Set before the restore, because RestoreBlocks refuses to run without it, and after the
    // collaborators, because SetBlockInGrid asks the placer about each module and the unlocker has
    // by then received the saved zone data.
    _initialised = true;
    // A copy: the record is rewritten by every save that rebuilding might cause.
    const std::vector<BlockSavingData> actual = _savingData.SavedActualTower;
    // False: putting the saved tower back on loading charges nothing.
    RestoreBlocks(actual, false);
}

// Init has checked the placer, tower, grid and unlocker, so they are used here without a test.
// Each of the others may be absent and then costs the level its own feature, while the tower can
// still be built and saved.
void TowerConstructor::InitCollaborators(const ::Rampart::Battle::Tower::ConstructorConfig& config) {
    // In this order: each may use the ones before it.
    ModuleTapPlacer* tapPlacer = _moduleTapPlacer.Get();
    if (tapPlacer != nullptr) {
        tapPlacer->Init(*this);
    }
    _blockPlacer->Init(config, *_tower, *_grid, *_gridTilesUnlocker);
    // Then the loot-slot bar, before the block shop, whose strip lays out by whether the
    // bar holds boxes; the shop starts the catalogue entries for the level before the
    // saved tower's modules are counted.
    for (const Engine::Ref<Engine::Component>& view : FindInLoadedScenes<ILootSlotsView>()) {
        if (auto* bar = dynamic_cast<ILootSlotsView*>(view.Get())) {
            bar->InitLootSlots();
        }
    }
    ConstructorShopController* shop = _shopController.Get();
    ShopModuleSelector* selector = _shopModuleSelector.Get();
    if (shop != nullptr && tapPlacer != nullptr && selector != nullptr) {
        shop->Init(config.ShopConfig, *this, *tapPlacer, *selector, *_tower);
    } else if (shop != nullptr || tapPlacer != nullptr || selector != nullptr) {
        // None of the three set means a level without a shop and is not reported; one or two of
        // them set is. With just the selector missing, for example, the tap placer has been
        // started above but the shop is not.
        Engine::Log::Error("TowerConstructor '{}': the block shop needs _shopController, _moduleTapPlacer and "
                           "_shopModuleSelector together; the level has no shop",
                           Name());
    }
    // Needs LoadSave to have run, since the unlocker's data comes out of the record read there.
    _gridTilesUnlocker->Init(*_grid, _savingData.TilesUnlockerData, config.GridUnlockerSettings);
    // Then the module context menu: the shop sells, the money pays the upgrades, and the
    // tap placer closes and locks it while it places.
    if (auto* menu = dynamic_cast<IModuleContextMenu*>(_moduleContextMenu.Get())) {
        if (shop != nullptr) {
            menu->Init(
                *shop,
                ::Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig::Instance().Global());
        } else {
            Engine::Log::Error("TowerConstructor '{}': the module context menu has no shop to sell through",
                               Name());
        }
        if (tapPlacer != nullptr) {
            tapPlacer->SetContextMenu(*menu);
        }
    } else if (_moduleContextMenu.Get() != nullptr) {
        Engine::Log::Error(
            "TowerConstructor '{}': _moduleContextMenu is no module context menu; the level has none",
            Name());
    }
}

// Drops earlier subscriptions first, so a second call does not make each handler run twice. Every
// source is remembered in its own _followed reference: Unsubscribe then leaves the very objects
// subscribed to here, even if the scene references have been changed in between.
void TowerConstructor::Subscribe() {
    Unsubscribe();
    _followedTower = _tower;
    _towerChangedSubscription = _tower->TowerChanged.Subscribe([this] { OnTowerChanged(); });
    _partDestroyedSubscription =
        _tower->TowerPartDestroyed.Subscribe([this](TowerPart& part) { OnTowerPartDestroyed(part); });
    // The shop has charged for a module by the time it lands or merges.
    _followedPlacer = _blockPlacer;
    // The offer is withdrawn before the save, so the record written already says so. A module that
    // merely lands is saved without touching the offer here; the start of its drag is what
    // withdraws it.
    _mergedSubscription = _blockPlacer->BlocksMerged.Subscribe([this] {
        SetAllowRestoreBlocks(false);
        SavePurchase();
    });
    _placedSubscription = _blockPlacer->BlockPlaced.Subscribe([this] { SavePurchase(); });
    // The money of a zone is taken from the saved currency at once; the zone must be on
    // the file as soon.
    _followedUnlocker = _gridTilesUnlocker;
    _unlockedSubscription =
        _gridTilesUnlocker->TilesUnlocked.Subscribe([this] { SaveSystem::SaveNow(*this); });
    // This event belongs to the class DragManager and not to an object of the level, so a drag of
    // any object withdraws the offer. The handler holds a plain `this` and must be taken off
    // before this component goes.
    _dragStartedSubscription = DragManager::DragStarted.Subscribe(
        [this](const Engine::Ref<DragManager::DragObject>&) { SetAllowRestoreBlocks(false); });
    if (ConstructorShopController* shop = _shopController.Get()) {
        _followedShop = _shopController;
        _partsSoldSubscription = shop->PartsSold.Subscribe([this] { SetAllowRestoreBlocks(false); });
    }
}

// May run with nothing subscribed: a source that was never followed, or is destroyed by now, reads
// as null and is passed over. The drag event has no object to test and is told each time.
// Afterwards all references are empty and all numbers 0, ready for another Subscribe.
void TowerConstructor::Unsubscribe() {
    if (auto* tower = _followedTower.Get()) {
        tower->TowerChanged.Unsubscribe(_towerChangedSubscription);
        tower->TowerPartDestroyed.Unsubscribe(_partDestroyedSubscription);
    }
    if (auto* placer = _followedPlacer.Get()) {
        placer->BlocksMerged.Unsubscribe(_mergedSubscription);
        placer->BlockPlaced.Unsubscribe(_placedSubscription);
    }
    if (auto* unlocker = _followedUnlocker.Get()) {
        unlocker->TilesUnlocked.Unsubscribe(_unlockedSubscription);
    }
    DragManager::DragStarted.Unsubscribe(_dragStartedSubscription);
    if (auto* shop = _followedShop.Get()) {
        shop->PartsSold.Unsubscribe(_partsSoldSubscription);
    }
    _followedTower.Reset();
    _followedPlacer.Reset();
    _followedUnlocker.Reset();
    _followedShop.Reset();
    _towerChangedSubscription = _partDestroyedSubscription = _mergedSubscription = _placedSubscription = 0;
    _unlockedSubscription = _dragStartedSubscription = _partsSoldSubscription = 0;
}

// Cuts the two ties that Init made to things outliving the level, the static drag event and the
// save system; either would otherwise keep calling into this component.
void TowerConstructor::OnDisable() {
    Unsubscribe();
    SaveSystem::UnRegister(*this);
}

// Unlocking is blocked while the tower has no attack module: the unlocker is told true with none
// and false from the first one on.
void TowerConstructor::OnTowerChanged() {
    if (GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get()) {
        unlocker->SetBlockUnlocking(!_tower->HasAttackBlocks());
    }
}

void TowerConstructor::OnTowerPartDestroyed(TowerPart& part) {
    // A module sold or merged away has freed its tiles already; one killed in the fight
    // has not, and its wreck would keep a restore (or a new module) off them.
    if (ConstructorBlock* block = part.Constructor(); block != nullptr && block->IsInGrid()) {
        block->ReleaseTiles();
    }
}

// Tests one entry against the catalogue and the grid and returns its catalogue entry, or null with
// the reason in `fault`, which stays untouched on success. With a MaxLevel of 3, levels 1 to 3
// pass and 0 and 4 do not. Of the tiles just the root is tested, and just for lying inside;
// whether the whole module fits and its tiles are free is left to CanPlace.
BlockConfig* TowerConstructor::Check(const BlockSavingData& entry, std::string& fault) const {
    BlockConfig* config = _config != nullptr ? _config->GetBlockConfig(entry.BlockType) : nullptr;
    if (config == nullptr) {
        fault = "no catalogue entry is of that kind";
        return nullptr;
    }
    if (entry.Level < 1 || entry.Level > config->MaxLevel()) {
        fault = fmt::format("'{}' has levels 1 to {}", config->Name, config->MaxLevel());
        return nullptr;
    }
    const ConstructorGrid* grid = _grid.Get();
    if (grid == nullptr || !grid->Grid().IsInside(entry.PosInGrid.x, entry.PosInGrid.y)) {
        fault = fmt::format("the root tile lies outside the {} × {} grid",
                            grid != nullptr ? grid->Width() : 0, grid != nullptr ? grid->Height() : 0);
        return nullptr;
    }
    return config;
}

// Decides what a restore will put up without making anything. Entries that fail Check drop out,
// one core is chosen if the tower lacks it, and the rest follow in saved order, so of two
// overlapping modules the earlier one stays. It uses _config, _tower and _grid untested and
// therefore needs a finished Init.
std::vector<TowerConstructor::Placeable>
TowerConstructor::PlanRestore(std::span<const BlockSavingData> savingBlocks) const {
    // The entries that fit the catalogue and the grid, each with its entry.
    std::vector<Placeable> valid;
    for (const BlockSavingData& entry : savingBlocks) {
        std::string fault;
        if (BlockConfig* config = Check(entry, fault)) {
            valid.push_back({entry, config});
        } else {
            Engine::Log::Warning("TowerConstructor: the saved module {} is left out: {}", Describe(entry),
                                 fault);
        }
    }
    const auto isCore = [](const Placeable& placeable) {
        return placeable.Config->ConstructorSettings.IsCoreBlock;
    };

    // One core, first: the tower's own when it has one, else the first saved one that can
    // stand, else a new one on its starting tile.
    std::vector<Placeable> plan;
    const bool hasCore = _tower->MainBlock() != nullptr;
    if (!hasCore) {
        const auto saved = std::find_if(valid.begin(), valid.end(), [&](const Placeable& placeable) {
            if (!isCore(placeable)) {
                return false;
            }
            // A core is tried against the real grid already here, while another one can still be
            // chosen in its place. The other modules meet this test later, in SetBlockInGrid,
            // where a refusal just leaves them out.
            const Engine::Vector2Int at = placeable.Entry.PosInGrid;
            if (_grid->CanPlace(nullptr, placeable.Config->ConstructorSettings.Size, at.x, at.y, true)) {
                return true;
            }
            Engine::Log::Warning("TowerConstructor: the saved core {} cannot stand there",
                                 Describe(placeable.Entry));
            return false;
        });
        if (saved != valid.end()) {
            plan.push_back(*saved);
        } else {
            // The fallback core goes through Check like a saved entry, because the configuration
            // too may lack the kind or name a tile outside the grid.
            const BlockSavingData start{BlockType::Core, 1, _config->CoreBlockPos};
            std::string fault;
            if (BlockConfig* config = Check(start, fault)) {
                Engine::Log::Info("TowerConstructor: the tower's core stands on its starting tile ({}, {})",
                                  start.PosInGrid.x, start.PosInGrid.y);
                plan.push_back({start, config});
            } else {
                Engine::Log::Error("TowerConstructor: the tower's core cannot be made ({}): {}; check the "
                                   "constructor configuration's CoreBlockConfig and CoreBlockPos",
                                   Describe(start), fault);
            }
        }
    }

    // Two entries never share a tile; one that overlaps an entry taken before it is
    // damage. (A tile that a standing module holds is not: see SetBlockInGrid.)
    const auto overlaps = [](const Placeable& a, const Placeable& b) {
        const Engine::Vector2Int pa = a.Entry.PosInGrid, pb = b.Entry.PosInGrid;
        const Engine::Vector2Int sa = a.Config->ConstructorSettings.Size,
                                 sb = b.Config->ConstructorSettings.Size;
        // Two modules share a tile when their spans cross on both axes. A module of 2 × 1 at (3,
        // 0) covers x 3 and 4: one of 1 × 1 at (4, 0) passes 4 < 3 + 2 and overlaps, while one at
        // (5, 0) fails 5 < 5 and merely stands beside it.
        return pa.x < pb.x + sb.x && pb.x < pa.x + sa.x && pa.y < pb.y + sb.y && pb.y < pa.y + sa.y;
    };
    // Must be read before the loop adds modules. Here the plan holds the chosen core or nothing,
    // so plan.front() is that core exactly when this is true; later the first entry could be an
    // ordinary module.
    const bool coreTaken = !plan.empty();
    for (const Placeable& placeable : valid) {
        // No core is added in this loop. With a core standing, saved ones are passed over without
        // a warning, since GetSavedBlocksData lists the core as well and a restore during the
        // level is bound to meet it.
        if (isCore(placeable)) {
            // The tower's own core, the one chosen above, or one too many.
            if (!hasCore && !(coreTaken && plan.front().Entry == placeable.Entry)) {
                Engine::Log::Warning(
                    "TowerConstructor: the saved module {} is left out: the tower has its core",
                    Describe(placeable.Entry));
            }
            continue;
        }
        // A core that already stands is not in the plan, so a module overlapping it passes here
        // and is refused by CanPlace in SetBlockInGrid.
        if (std::any_of(plan.begin(), plan.end(),
                        [&](const Placeable& taken) { return overlaps(placeable, taken); })) {
            Engine::Log::Warning(
                "TowerConstructor: the saved module {} is left out: it overlaps another saved "
                "module",
                Describe(placeable.Entry));
            continue;
        }
        plan.push_back(placeable);
    }
    return plan;
}

// Puts up the planned modules and, with grabMoney, charges for each one that was really made.
// SetBlockInGrid gives null where a module still stands, so a full record can be passed in to fill
// the gaps: of five saved modules with three standing, at most two are made and charged. Without a
// configured currency the modules are restored all the same.
void TowerConstructor::RestoreBlocks(std::span<const BlockSavingData> savingBlocks, bool grabMoney) {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': RestoreBlocks refused before Init", Name());
        return;
    }
    const std::vector<Placeable> plan = PlanRestore(savingBlocks);
    const auto& currency = _config->ShopConfig.Currency;
    if (grabMoney && currency == nullptr) {
        Engine::Log::Error("TowerConstructor: the shop configuration names no currency; the modules restored "
                           "are not charged");
    }
    for (const Placeable& placeable : plan) {
        // The core is locked as it is placed; other modules are left unlocked.
        TowerPart* part = SetBlockInGrid(placeable.Entry, placeable.Config->ConstructorSettings.IsCoreBlock);
        if (grabMoney && part != nullptr && currency != nullptr) {
            if (const auto* preset = part->BlockPreset()) {
                currency->Add(-preset->Price);
            }
        }
    }
    // Run once after the whole batch, when all restored neighbours are standing, rather than after
    // each module.
    _tower->UpdateConnectedTowerParts(true);
    _tower->UpdateTowerParameters();
}

// Puts up modules that must not get into the save. They are remembered in _shownBlocks, which
// GetSavedBlocksData leaves out, and are never charged.
void TowerConstructor::ShowBlocks(std::span<const BlockSavingData> savingBlocks) {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': ShowBlocks refused before Init", Name());
        return;
    }
    // A copy, because the tower's own list grows during the restore. RestoreBlocks does not tell
    // what it made, so the new parts are found by comparing the lists; a core added as a fallback
    // is found that way too.
    const std::vector<Engine::Ref<TowerPart>> before = _tower->TowerParts();
    RestoreBlocks(savingBlocks, false);
    for (const Engine::Ref<TowerPart>& part : _tower->TowerParts()) {
        if (std::find(before.begin(), before.end(), part) == before.end()) {
            _shownBlocks.push_back(part);
        }
    }
}

// Makes and starts a module but neither stands it on tiles nor registers it with the tower:
// SetBlockInGrid does both, while CreateBlock starts a drag instead. Null means that nothing is
// left behind; otherwise Constructor() is set, and both callers use it without a test.
TowerConstructor::TowerPart* TowerConstructor::MakeModule(BlockConfig& config, int level,
                                                          Engine::Vector3 position) {
    TowerPart* part = nullptr;
    try {
        part = &Engine::InstantiateAs<TowerPart>(Engine::Template{config.Blueprint}, position,
                                                 Engine::Quaternion::Identity(), &_tower->GetSceneObject());
    } catch (const std::exception& error) {
        Engine::Log::Error("TowerConstructor: no module of '{}' can be made from its template '{}': {}",
                           config.Name, config.Blueprint, error.what());
        return nullptr;
    }
    part->Init(level, *_tower, *_visualService);
    if (part->LevelParameter() == nullptr || part->Constructor() == nullptr) {
        Engine::Log::Error(
            "TowerConstructor: the template '{}' of '{}' makes a module that does not start; it is "
            "thrown away",
            config.Blueprint, config.Name);
        Engine::Object::Destroy(part->GetSceneObject());
        return nullptr;
    }
    // Comes last, so that a module thrown away above is never recorded with its catalogue entry.
    config.RegisterInstance(*part);
    return part;
}

// Checks the entry anew even when it comes from a plan: modules placed since the plan was made
// have taken tiles, and PlaceBlock comes here with no plan at all. Null means that nothing was
// placed.
TowerConstructor::TowerPart* TowerConstructor::SetBlockInGrid(const BlockSavingData& blockSavingData,
                                                              bool isBlocked) {
    std::string fault;
    BlockConfig* config = Check(blockSavingData, fault);
    if (config == nullptr) {
        Engine::Log::Warning("TowerConstructor: the saved module {} is left out: {}",
                             Describe(blockSavingData), fault);
        return nullptr;
    }
    const Engine::Vector2Int at = blockSavingData.PosInGrid;
    ConstructorGrid& grid = *_grid;
    if (const ConstructorTile* root = grid.GetTile(at.x, at.y);
        root != nullptr && root->Content() != nullptr) {
        // No warning here: a module standing on the root tile is the normal case when a restore
        // fills the gaps of a tower that partly survived.
        return nullptr;
    }
    if (!grid.CanPlace(nullptr, config->ConstructorSettings.Size, at.x, at.y, true)) {
        Engine::Log::Warning(
            "TowerConstructor: the saved module {} is left out: its tiles are taken or not open",
            Describe(blockSavingData));
        return nullptr;
    }
    TowerPart* part = MakeModule(*config, blockSavingData.Level, grid.GetTilePosition(at.x, at.y));
    if (part == nullptr) {
        return nullptr;
    }
    part->SetIsLock(isBlocked);
    ConstructorBlock& block = *part->Constructor();
    // The module takes its tiles before its position is judged and before the tower learns of it.
    // GetSavedBlocksData skips a module that is not in the grid, so with the order reversed a save
    // caused by registering would miss it.
    grid.TryPlace(block, at.x, at.y);
    block.InCorrectPos = _blockPlacer->CheckBlockPosition(block);
    _tower->RegisterBlock(*part);
    return part;
}

// Makes a module for dragging: it holds no tile, is not registered here and starts its drag at
// once. Payment is neither tested nor taken. Where it lands is up to the placer, whose BlockPlaced
// and BlocksMerged events bring the save.
TowerConstructor::TowerPart* TowerConstructor::CreateBlock(::Rampart::Battle::Tower::BlockInfo blockInfo,
                                                           Engine::Vector3 position) {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': CreateBlock refused before Init", Name());
        return nullptr;
    }
    BlockConfig* config = _config->GetBlockConfig(blockInfo.Type);
    if (config == nullptr || blockInfo.Level < 1 || blockInfo.Level > config->MaxLevel()) {
        Engine::Log::Error("TowerConstructor: no module of kind {} at level {} can be made: {}",
                           static_cast<int>(blockInfo.Type), blockInfo.Level,
                           config == nullptr ? "no catalogue entry is of that kind"
                                             : "its entry has no such level");
        return nullptr;
    }
    TowerPart* part = MakeModule(*config, blockInfo.Level, position);
    if (part == nullptr) {
        return nullptr;
    }
    part->SetIsLock(false);
    part->Constructor()->ForceStartDrag();
    return part;
}

bool TowerConstructor::SelectPossibleTiles(::Rampart::Battle::Tower::BlockInfo blockInfo) {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': SelectPossibleTiles refused before Init", Name());
        return false;
    }
    return _blockPlacer->SelectPossibleTiles(blockInfo);
}

// Does nothing when the placer is gone, and unlike SelectPossibleTiles may be called before Init.
void TowerConstructor::UnselectPossibleTiles() {
    if (ConstructorBlockPlacer* placer = _blockPlacer.Get()) {
        placer->UnSelectPossibleTiles();
    }
}

// Looks for a root tile from which a module of `size` would cover the selected tile; it places
// nothing. A module reaches from its root toward greater x and y, so the search steps the other
// way: for size 2 × 1 and tile (4, 2) it tries (4, 2), then (3, 2). The first tile that the placer
// holds possible wins. On false, resultTile is null.
bool TowerConstructor::TryPlaceBlockInTile(const ConstructorTile& selectedTile, Engine::Vector2Int size,
                                           ConstructorTile*& resultTile) const {
    resultTile = nullptr;
    const ConstructorBlockPlacer* placer = _blockPlacer.Get();
    const ConstructorGrid* grid = _grid.Get();
    if (placer == nullptr || grid == nullptr) {
        return false;
    }
    for (int i = 0; i < size.y; ++i) {
        for (int j = 0; j < size.x; ++j) {
            ConstructorTile* tile = nullptr;
            if (grid->TryGetTile(selectedTile.X() - j, selectedTile.Y() - i, tile) &&
                placer->IsTilePossibleToPlace(*tile)) {
                resultTile = tile;
                return true;
            }
        }
    }
    return false;
}

// Tests whether a placement can be paid for and takes no money. A free one always passes; an
// unknown kind never does otherwise. With fixed prices a merge is tested just like a new module.
bool TowerConstructor::CanPayForPlacement(::Rampart::Battle::Tower::BlockInfo blockInfo, PlacementMode mode,
                                          PlacementPayment payment) const {
    if (payment == PlacementPayment::Free) {
        return true;
    }
    const BlockConfig* config = _config != nullptr ? _config->GetBlockConfig(blockInfo.Type) : nullptr;
    if (config == nullptr) {
        return false;
    }
    const auto& shop = _config->ShopConfig;
    // A merge by tap with copy prices makes no new module, so it uses up no copy.
    if (!shop.IsFixedPriceForBlock && mode == PlacementMode::PossibleMerge) {
        return true;
    }
    return shop.CanSpawnBlock(*config, blockInfo.Level);
}

// Places a module by tap, or merges it into the one on the tile. `tile` must be the root tile, as
// found by TryPlaceBlockInTile, because its own coordinates go into the new entry. Possibility and
// payment are settled before the tower is touched, so those refusals leave it as it was. No money
// is taken here; the result tells the caller what happened.
TapPlacementResult TowerConstructor::PlaceBlock(::Rampart::Battle::Tower::BlockInfo blockInfo,
                                                ConstructorTile& tile, PlacementPayment payment) {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': PlaceBlock refused before Init", Name());
        return TapPlacementResult::NotPossible;
    }
    ConstructorBlockPlacer& placer = *_blockPlacer;
    // The answer kept since the selection may be out of date: a drag, a sale or another
    // tap may have changed the tower since.
    if (!placer.SelectPossibleTiles(blockInfo)) {
        return TapPlacementResult::NotPossible;
    }
    const PlacementMode mode = placer.GetTypeOfPlacement(tile);
    if (mode != PlacementMode::PossiblePlace && mode != PlacementMode::PossibleMerge) {
        return TapPlacementResult::NotPossible;
    }
    if (!CanPayForPlacement(blockInfo, mode, payment)) {
        Engine::Log::Info(
            "TowerConstructor: a module of kind {} at level {} is not placed on ({}, {}): it can "
            "no longer be paid for",
            static_cast<int>(blockInfo.Type), blockInfo.Level, tile.X(), tile.Y());
        return TapPlacementResult::CannotPay;
    }
    TapPlacementResult result = TapPlacementResult::NotPossible;
    if (mode == PlacementMode::PossibleMerge) {
        placer.UpgradeModule(tile.Content());
        result = TapPlacementResult::Merged;
    } else if (SetBlockInGrid({blockInfo.Type, blockInfo.Level, tile.XY()}, false) != nullptr) {
        ::Rampart::App::Sound::SoundPlayer::PlaySoundFx(::Rampart::App::Sound::SoundType::PlaceModule);
        ::Rampart::App::Haptics::VibrationManager::Vibrate(Engine::Services::HapticKind::MediumImpact);
        result = TapPlacementResult::Placed;
    }
    // The buffs reach the new module as it registers, and the raised one as its level
    // changes (Tower::ReapplyBuffs).
    _tower->UpdateConnectedTowerParts(true);
    // A new module was stood up by SetBlockInGrid and not by the placer, whose BlockPlaced event
    // saves a dragged one, so it is saved here. A merge went through the placer, whose
    // BlocksMerged event has its own handler in Subscribe.
    if (result == TapPlacementResult::Placed) {
        SavePurchase();
    }
    return result;
}

// Writes at once instead of waiting for the next regular save. Before Init the record has not been
// read yet, and saving then would replace the stored tower with an empty one.
void TowerConstructor::SavePurchase() {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': SavePurchase refused before Init", Name());
        return;
    }
    SaveSystem::SaveNow(*this);
}

bool TowerConstructor::IsPlacingBlock() const {
    const ConstructorBlockPlacer* placer = _blockPlacer.Get();
    return placer != nullptr && placer->IsPlacingBlock();
}

// Lists the standing modules, the core among them, by kind, base level and root tile. Destroyed
// parts, modules off the grid and those put up by ShowBlocks are left out. The tower's order is
// kept, and PlanRestore relies on it to decide which of two overlapping entries stays.
std::vector<BlockSavingData> TowerConstructor::GetSavedBlocksData() const {
    std::vector<BlockSavingData> blocks;
    const auto* tower = _tower.Get();
    if (tower == nullptr) {
        return blocks;
    }
    for (const Engine::Ref<TowerPart>& ref : tower->TowerParts()) {
        const TowerPart* part = ref.Get();
        const ConstructorBlock* block = part != nullptr ? part->Constructor() : nullptr;
        if (block == nullptr || !block->IsInGrid() ||
            std::find(_shownBlocks.begin(), _shownBlocks.end(), ref) != _shownBlocks.end()) {
            continue;
        }
        blocks.push_back({block->Type(), block->LevelBase(), block->Pos()});
    }
    return blocks;
}

// Both records start out equal, so CanRestoreBlocks answers no until a later record holds fewer
// modules. The offer is opened last, because its event may lead a listener to read these records.
// Nothing is written to the file here; that is left to the next save.
void TowerConstructor::SaveTowerBeforeFight() {
    _savingData.SavedActualTower = GetSavedBlocksData();
    _savingData.SavedTowerBeforeFight = _savingData.SavedActualTower;
    SetAllowRestoreBlocks(true);
}

void TowerConstructor::SaveActualTower() {
    _savingData.SavedActualTower = GetSavedBlocksData();
}

// Adds up the prices of the modules from before the fight whose root tile is empty now. With three
// modules priced 10, 20 and 30 of which the last two are lost, the cost is 50. An entry that fails
// Check, or has no price at its level, adds nothing.
int TowerConstructor::GetCostOfRestoringBlocks() const {
    if (_grid.Get() == nullptr) {
        return 0;
    }
    int cost = 0;
    for (const BlockSavingData& entry : _savingData.SavedTowerBeforeFight) {
        std::string fault;
        const BlockConfig* config = Check(entry, fault);
        const ConstructorTile* root =
            config != nullptr ? _grid->GetTile(entry.PosInGrid.x, entry.PosInGrid.y) : nullptr;
        if (root != nullptr && root->Content() == nullptr) {
            cost += config->GetPrice(entry.Level).value_or(0);
        }
    }
    return cost;
}

// The offer must be open, the current record shorter than the one from before the fight, and the
// cost above the minimum: with a minimum of 50, a cost of 50 is refused and 51 accepted. The sizes
// come from the records and not from the grid, so a loss counts once SaveActualTower has run. The
// test of _config has to precede its use.
bool TowerConstructor::CanRestoreBlocks() const {
    return _allowRestoreBlocks && _config != nullptr &&
           _savingData.SavedActualTower.size() < _savingData.SavedTowerBeforeFight.size() &&
           GetCostOfRestoringBlocks() > _config->MinCostOfRestoringBlocks;
}

// Does not ask CanRestoreBlocks, so that is up to the caller. The offer is withdrawn before the
// save, which puts the restored modules and the closed offer on the file together.
void TowerConstructor::RestoreTowerBeforeFight() {
    if (!_initialised) {
        Engine::ContractFailed("TowerConstructor '{}': RestoreTowerBeforeFight refused before Init", Name());
        return;
    }
    const std::vector<BlockSavingData> before = _savingData.SavedTowerBeforeFight;
    RestoreBlocks(before, true);
    SetAllowRestoreBlocks(false);
    // The money is gone from the saved currency; the modules it paid for must be on the
    // file as soon, or a killed run would offer (and charge) the restore again. The
    // tower restored is the current one whatever stage the level is in.
    SaveActualTower();
    SaveSystem::SaveNow(*this);
}

// Raises the event even when the value stays the same, so listeners also hear of it when
// SaveTowerBeforeFight has changed the records behind an offer that was open already.
void TowerConstructor::SetAllowRestoreBlocks(bool allow) {
    _allowRestoreBlocks = allow;
    AllowRestoreBlockChanged.Raise();
}

void TowerConstructor::UpgradeModule(ConstructorBlock* block) {
    if (ConstructorBlockPlacer* placer = _blockPlacer.Get()) {
        placer->UpgradeModule(block);
    }
}

int TowerConstructor::GetSpentMoneyForTiles() const {
    const GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get();
    return unlocker != nullptr ? unlocker->GetSpentMoneyForTiles() : 0;
}

ConstructorGrid* TowerConstructor::Grid() const {
    return _grid.Get();
}

// Reads the record in up to three steps: as text, as raw text when the key exists but gave none,
// then through Read. A missing key leaves the text empty. When Read reports damage, what it could
// make out is still used, and the text itself goes to KeepBackup before a save can replace it.
void TowerConstructor::LoadSave() {
    std::string text = SaveSystem::Load(ConstructorSavingData::SaveKey, std::string{});
    // A value of another kind reads as no text at all; its own text is what to keep.
    if (text.empty() && SaveSystem::HasKey(ConstructorSavingData::SaveKey)) {
        text = SaveSystem::LoadRaw(ConstructorSavingData::SaveKey);
    }
    bool damaged = false;
    _savingData = ConstructorSavingData::Read(text, damaged);
    if (damaged) {
        KeepBackup(text);
    }
    // Just the stored value 1 opens the offer; any other number counts as withdrawn.
    SetAllowRestoreBlocks(_savingData.AllowRestoreBlocks == 1);
}

// There is one backup key, so the text of a newer damaged save takes the place of an older one. If
// the commit fails, the error is logged and loading goes on with what was read.
void TowerConstructor::KeepBackup(const std::string& text) {
    // The next save replaces the record with what could be read of it: the text must be
    // on the file first.
    SaveSystem::Save(ConstructorSavingData::BackupKey, text);
    std::string why;
    if (!SaveSystem::TryCommit(ConstructorSavingData::BackupKey, why)) {
        Engine::Log::Error("TowerConstructor: the damaged saved tower could not be kept under \"{}\": {}",
                           ConstructorSavingData::BackupKey, why);
        return;
    }
    Engine::Log::Warning("TowerConstructor: the saved tower was damaged; its text is kept under \"{}\"",
                         ConstructorSavingData::BackupKey);
}

// With IsSaveGrid set, the tower is read from the grid at the moment of saving. With it cleared,
// the last list taken is written again, so changes on the grid stay out of the file until
// SaveActualTower is called. The offer is stored as 1 or 0, the form LoadSave expects.
void TowerConstructor::Save() {
    if (IsSaveGrid) {
        SaveActualTower();
    }
    _savingData.AllowRestoreBlocks = _allowRestoreBlocks ? 1 : 0;
    SaveSystem::Save(ConstructorSavingData::SaveKey, _savingData);
}

} // namespace Corvane::Rampart::Core::Constructor
