#pragma once
// `TowerConstructor`: the build stage's facade. The level initialises it once per level
// scene: it generates the grid, wires its collaborators, opens the zones bought so far
// and rebuilds the player's tower from the saved record "ConstructorData"
// (ConstructorSavingData.h). In the build stage it makes modules for the shop and the
// loot slots and upgrades them for the context menu; around the fight it keeps two
// copies of the tower in the record (as it stood when the fight started and as it
// stands now) and from them offers to restore, for money, the modules the fight
// destroyed.
//
// A record that cannot be read whole (not JSON, or with parts that are not what they
// must be) is read as far as it goes, and its text is kept under
// "ConstructorData.Backup" before anything can overwrite it.
//
// The saved tower is rebuilt entry by entry, and a bad entry costs only itself (logged):
// a kind without a catalogue entry, a level outside the entry's presets, a root tile
// outside the grid, or a footprint whose tiles are taken or not open is left out. The
// tower always has its core: the saved core first, or, when the record names none that
// can stand, a level-1 core on the configuration's CoreBlockPos; further cores are left
// out. An entry whose root tile already holds a module (a survivor, when the modules
// lost in a fight come back) is passed over silently and not charged.
//
// Saving: save-all writes the record (refreshing the current tower from the scene while
// IsSaveGrid holds: the level clears it when the fight begins, so that saves during the
// fight keep the tower the fight started with). Every purchase is written at once,
// together with the money it took: a zone bought, a restore paid for, a module placed
// or merged by drag or tap, and an upgrade (SavePurchase for a charge that comes later).
//
// Placement: the drag is the placer's (ConstructorBlockPlacer.h); the tap goes through
// IConstructorHandler. A module that leaves the tower some other way than through its
// block (killed in the fight) gives its tiles back at once, so a restore or a new module
// may stand there.
//
// Collaborators join Init in one place (InitCollaborators): the tap placer, the
// loot-slot bar of the interface scene (ILootSlotsView.h), the block shop with its
// module selector, and the module context menu (IModuleContextMenu.h), which the tap
// placer closes and locks while it places. The shop's three are optional: a level scene
// without them builds without a shop; the menu is optional too. Main thread only.

#include "app/saving/ISaveable.h"
#include "battle/constructor/ConstructorSavingData.h"
#include "battle/constructor/IConstructorHandler.h"
#include "battle/constructor/PlacementMode.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <span>
#include <string>
#include <vector>

namespace Rampart::Battle::Tower {
class BlockConfig;
class ConstructorConfig;
class Tower;
class TowerPart;
} // namespace Rampart::Battle::Tower
namespace Rampart::Core::Visuals {
class IVisualService;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorBlock;
class ConstructorBlockPlacer;
class ConstructorGrid;
class ConstructorShopController;
class ConstructorTile;
class GridTilesUnlocker;
class ModuleTapPlacer;
class ShopModuleSelector;

class TowerConstructor final : public Engine::Behaviour,
                               public IConstructorHandler,
                               public ::Rampart::App::Saving::ISaveable {
public:
    using ConstructorEvent = ::Rampart::Core::Behaviours::Multicast<TowerConstructor>;
    using TowerPart = ::Rampart::Battle::Tower::TowerPart;

    // Set in the editor; all four are needed.
    Engine::Ref<ConstructorGrid> _grid;
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    Engine::Ref<GridTilesUnlocker> _gridTilesUnlocker;
    Engine::Ref<ConstructorBlockPlacer> _blockPlacer;
    // Set in the editor; the shop needs all three.
    Engine::Ref<ConstructorShopController> _shopController;
    Engine::Ref<ModuleTapPlacer> _moduleTapPlacer;
    Engine::Ref<ShopModuleSelector> _shopModuleSelector;
    // Set in the editor; optional: a component implementing IModuleContextMenu.
    Engine::Ref<Engine::Component> _moduleContextMenu;

    // A save refreshes the current tower from the scene.
    bool IsSaveGrid = true;

    // Raised whenever the restore offer is written, also with the same value.
    ConstructorEvent AllowRestoreBlockChanged;

    // Generates the grid from the configuration (unless the scene generated it), joins
    // the save system, reads the record, wires the collaborators (the zones among them)
    // and rebuilds the saved tower without charge. `visualService` must outlive every module made here. A
    // missing editor reference is a broken contract: refused, nothing done; a second
    // Init is refused the same way.
    void Init(::Rampart::Core::Visuals::IVisualService& visualService);
    bool IsInitialised() const { return _initialised; }

    // IConstructorHandler (see there).
    TowerPart* CreateBlock(::Rampart::Battle::Tower::BlockInfo blockInfo, Engine::Vector3 position) override;
    bool SelectPossibleTiles(::Rampart::Battle::Tower::BlockInfo blockInfo) override;
    void UnselectPossibleTiles() override;
    bool TryPlaceBlockInTile(const ConstructorTile& selectedTile, Engine::Vector2Int size,
                             ConstructorTile*& resultTile) const override;
    // Refused before Init (NotPossible). The module placed is unlocked and joins the
    // tower, which is joined again; a placement saves the record at once (a merge saves
    // through the placer's BlocksMerged).
    TapPlacementResult PlaceBlock(::Rampart::Battle::Tower::BlockInfo blockInfo, ConstructorTile& tile,
                                  PlacementPayment payment) override;
    bool IsPlacingBlock() const override;
    void SavePurchase() override;

    // Whether `payment` still covers a tap placement of `blockInfo` in `mode`: always
    // when free; with the shop's fixed prices, its currency holds the level's price
    // (a merge is charged as a placement is); with copy prices, a placement needs a copy
    // left of the kind and a merge none.
    bool CanPayForPlacement(::Rampart::Battle::Tower::BlockInfo blockInfo, PlacementMode mode,
                            PlacementPayment payment) const;

    // Builds the modules of `savingBlocks` (see above) and joins and re-buffs the tower;
    // with `grabMoney` each module made costs its preset's price in the shop's currency.
    void RestoreBlocks(std::span<const BlockSavingData> savingBlocks, bool grabMoney);
    // The opening cut scene's modules beside the player's tower: built as RestoreBlocks
    // builds them without charge, but never saved, so the record keeps the player's own
    // tower. Refused before Init.
    void ShowBlocks(std::span<const BlockSavingData> savingBlocks);
    // One module of the entry, placed and registered with its catalogue entry and the
    // tower (the tower is not joined again); null, with nothing made, for an entry that
    // cannot stand (logged, except for a root tile that already holds a module).
    TowerPart* SetBlockInGrid(const BlockSavingData& blockSavingData, bool isBlocked);

    // The level, when the fight begins: the tower now is both the tower before the
    // fight and the current one, and the restore offer stands.
    void SaveTowerBeforeFight();
    // The level, when the fight is over: the surviving modules are the current tower.
    void SaveActualTower();
    // The restore button, after its advertisement: the modules lost come back on their
    // saved tiles, each paid for; the offer is withdrawn and the record saved at once.
    void RestoreTowerBeforeFight();
    // The sum of the preset prices of the modules of the tower before the fight whose
    // root tile is now empty (entries that cannot stand count nothing).
    int GetCostOfRestoringBlocks() const;
    // The offer stands, modules were lost, and they are worth more than the
    // configuration's MinCostOfRestoringBlocks.
    bool CanRestoreBlocks() const;
    bool AllowRestoreBlocks() const { return _allowRestoreBlocks; }
    void SetAllowRestoreBlocks(bool allow);

    // The context menu's upgrade: the placer's.
    void UpgradeModule(ConstructorBlock* block);
    // What the zones opened so far cost (the wealth report).
    int GetSpentMoneyForTiles() const;

    ConstructorGrid* Grid() const;
    const ConstructorSavingData& SavingData() const { return _savingData; }

    // ISaveable: the record "ConstructorData".
    void LoadSave() override;
    void Save() override;

    void OnDisable() override;

    std::string TypeName() const override { return "TowerConstructor"; }

private:
    struct Placeable {
        BlockSavingData Entry;
        ::Rampart::Battle::Tower::BlockConfig* Config = nullptr;
    };

    bool HasReferences() const;
    void Subscribe();
    void Unsubscribe();
    void InitCollaborators(const ::Rampart::Battle::Tower::ConstructorConfig& config);
    // The catalogue entry of an entry that may stand on the grid; none (with why) otherwise.
    ::Rampart::Battle::Tower::BlockConfig* Check(const BlockSavingData& entry, std::string& fault) const;
    // The entries to build, the core first (see above).
    std::vector<Placeable> PlanRestore(std::span<const BlockSavingData> savingBlocks) const;
    TowerPart* MakeModule(::Rampart::Battle::Tower::BlockConfig& config, int level, Engine::Vector3 position);
    std::vector<BlockSavingData> GetSavedBlocksData() const;
    void OnTowerChanged();
    void OnTowerPartDestroyed(TowerPart& part);
    // Stores the text of a record that could not be read whole under its backup key.
    void KeepBackup(const std::string& text);

    const ::Rampart::Battle::Tower::ConstructorConfig* _config = nullptr;
    ::Rampart::Core::Visuals::IVisualService* _visualService = nullptr;
    ConstructorSavingData _savingData;
    bool _allowRestoreBlocks = false;
    bool _initialised = false;
    // The modules of ShowBlocks, which no save lists.
    std::vector<Engine::Ref<TowerPart>> _shownBlocks;

    Engine::Ref<::Rampart::Battle::Tower::Tower> _followedTower;
    int _towerChangedSubscription = 0;
    Engine::Ref<ConstructorBlockPlacer> _followedPlacer;
    int _mergedSubscription = 0;
    int _placedSubscription = 0;
    int _partDestroyedSubscription = 0;
    Engine::Ref<GridTilesUnlocker> _followedUnlocker;
    int _unlockedSubscription = 0;
    int _dragStartedSubscription = 0;
    Engine::Ref<ConstructorShopController> _followedShop;
    int _partsSoldSubscription = 0;
};

} // namespace Corvane::Rampart::Core::Constructor
