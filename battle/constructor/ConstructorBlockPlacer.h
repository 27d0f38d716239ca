#pragma once
// `ConstructorBlockPlacer`: carries out placements and merges in the build stage.
//
// Drag: it follows the drag hub (DragManager.h). When a module is picked up (a module
// of the tower, or a new one the shop or a loot slot made) it breaks the module's joint
// pairs, hides the purchasable ring of the zones, searches and paints where the module
// may go, and then, from the frame after, follows the tile under the dragged module:
// the module snaps onto it, and a tile where it may not go is painted Blocked. On
// release the module is placed there (and joins the tower), merges into the equal
// module there (which goes one base level up), or goes back onto its own tiles; a new
// module that found no place is thrown away, which frees its copy.
//
// Tap: `SelectPossibleTiles` searches and paints the places of a module kind that is
// not made yet (the search uses one inactive copy of the kind's template, made on first
// use and kept for the placer's life), and keeps that result, with the kind and level
// it is for, until `UnSelectPossibleTiles`. The drag's search has a result of its own,
// so a drag during a tap selection never leaves the tap answering with the dragged
// module's places; once the drag is over the tap selection is searched and painted
// again, the tower having changed.
//
// Merges and upgrades compare and raise base levels (a buff's bonus stands only while
// the buff does); the raised module's level change has its tower apply the buffs to it
// again.
//
// Events: `BlockPlaced` after a dragged module was placed on tiles, `BlocksMerged` after
// a merge (drag or tap) and an upgrade; the tower constructor saves on both, since the
// shop has charged by then. Handlers of the drag hub that arrive after this component
// is gone, or for a module that is being destroyed, place nothing.
//
// Per frame while dragging the placer only walks the drag object's last cast, copied
// into the shared collider buffer (PhysicCacheBinder.h); the searches run once per drag
// start and per tap selection. Main thread only.

#include "battle/constructor/PlacementMode.h"
#include "battle/constructor/PossibleTileResult.h"
#include "battle/tower/BlockInfo.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <optional>
#include <string>
#include <vector>

namespace Rampart::Battle::Tower {
class BlockConfig;
class ConstructorConfig;
class Tower;
class TowerPart;
} // namespace Rampart::Battle::Tower
namespace Rampart::Combat::Drag {
class DragObject;
}
namespace Engine {
class SceneObject;
}

namespace Corvane::Rampart::Core::Constructor {

class ConstructorBlock;
class ConstructorGrid;
class ConstructorTile;
class GridHighlightingController;
class GridTilesUnlocker;

class ConstructorBlockPlacer final : public Engine::Behaviour {
public:
    using PlacerEvent = ::Rampart::Core::Behaviours::Multicast<ConstructorBlockPlacer>;
    using BlockInfo = ::Rampart::Battle::Tower::BlockInfo;
    using TowerPart = ::Rampart::Battle::Tower::TowerPart;

    // Set in the editor: paints the tiles.
    Engine::Ref<GridHighlightingController> _gridHighlightController;

    // 0: every place found is offered to a drag; n ≥ 1: only the n-th (the tutorial).
    int UseSpecificResult = 0;
    // Forbids merging while true (the tutorial).
    bool BlockMerge = false;

    // Raised after a merge by drag or tap, and after an upgrade.
    PlacerEvent BlocksMerged;
    // Raised after a dragged module was placed on tiles.
    PlacerEvent BlockPlaced;

    // Stores them (the tower, the grid and the zones followed by reference, the
    // configuration the run's), gives the highlight controller the grid and follows the
    // drag hub until this component is destroyed. A missing highlight controller is a
    // broken contract: refused, nothing stored. A second Init replaces the first.
    void Init(const ::Rampart::Battle::Tower::ConstructorConfig& config,
              ::Rampart::Battle::Tower::Tower& tower, ConstructorGrid& grid,
              GridTilesUnlocker& gridTilesUnlocker);
    bool IsInitialised() const;

    // The grid allows merges and BlockMerge is off.
    bool AllowMerge() const;
    // A drag is being tracked.
    bool IsPlacingBlock() const { return _isTracking; }

    // Every place and merge target of `plugBlock`, its own tiles counting as free, with
    // UseSpecificResult; empty before Init.
    PossibleTileResult FindAllPossibleTilesForPlace(const ConstructorBlock& plugBlock) const;
    // The drag's search: stored and painted with the block's size.
    void ShowAllPossibleTilesForPlace(const ConstructorBlock& plugBlock);
    // The result of the running drag's search (empty between drags).
    const PossibleTileResult& DragResult() const { return _placementResult; }
    // Whether the tile stands in any list of the result.
    static bool IsPossibleToPlace(const PossibleTileResult& possibleTiles, const ConstructorTile& tile);
    // The tile under the dragged module at the last check; none when it was over no
    // tile, and at every drag start.
    ConstructorTile* SelectedTile() const;

    // Tap: the places of a new module of `blockInfo` (only empty tiles count, every
    // place found), kept with the kind and level and painted. False, with the selection
    // and the painting taken off, when the kind has no catalogue entry at that level or
    // its template cannot be made (logged), or before Init.
    bool SelectPossibleTiles(BlockInfo blockInfo);
    // Forgets the tap selection and takes its painting off.
    void UnSelectPossibleTiles();
    // The kind and level the kept tap result is for; none while nothing is selected.
    const std::optional<BlockInfo>& TapSelection() const { return _tapSelection; }
    // Whether the tile stands in any list of the kept tap result.
    bool IsTilePossibleToPlace(const ConstructorTile& tile) const;
    // The mode of the first list of the kept tap result that holds the tile; None when
    // none does.
    PlacementMode GetTypeOfPlacement(const ConstructorTile& tile) const;

    // A core, or a block joined through joints, stands where it must (the tower's walk
    // tells whether it holds); any other block whether its root tile is among its places
    // (false out of the grid).
    bool CheckBlockPosition(const ConstructorBlock& block) const;

    // The block's base level + 1 (its tower applies the buffs to the new level), then
    // the merge's feedback. Nothing for none.
    void UpgradeModule(ConstructorBlock* block);
    // BlocksMerged, the merge sound and a medium haptic, and at the game configuration's
    // TargetLevelOnDuplicateModule (of the base level) the offer to duplicate the module
    // (PopupsEnum::OpenDuplicateModule with the block).
    void OnMerge(ConstructorBlock& block);

    void OnDestroy() override;

    std::string TypeName() const override { return "ConstructorBlockPlacer"; }

private:
    struct TemplateProbe {
        const ::Rampart::Battle::Tower::BlockConfig* Config = nullptr;
        Engine::Ref<ConstructorBlock> Block;
    };

    void Follow();
    void Unfollow();
    void OnDragStarted(::Rampart::Combat::Drag::DragObject* draggable);
    void OnDragEnded(::Rampart::Combat::Drag::DragObject* draggable);
    Engine::Routine TrackTiles();
    void CheckTile();
    // The old selection's footprint gets its painting back, then `tile` is the selection.
    void Select(ConstructorTile* tile);
    void Drop(TowerPart& part);
    void PaintTapSelection();
    // The inactive copy of the kind's template whose block the tap search plugs in.
    ConstructorBlock* TemplateBlock(const ::Rampart::Battle::Tower::BlockConfig& config);

    const ::Rampart::Battle::Tower::ConstructorConfig* _config = nullptr;
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    Engine::Ref<ConstructorGrid> _grid;
    Engine::Ref<GridTilesUnlocker> _gridTilesUnlocker;

    Engine::Ref<TowerPart> _draggablePart;
    Engine::RoutineHandle _trackingRoutine;
    bool _isTracking = false;
    PossibleTileResult _placementResult;
    Engine::Ref<ConstructorTile> _selectedTile;

    std::optional<BlockInfo> _tapSelection;
    PossibleTileResult _tapResult;
    Engine::Ref<Engine::SceneObject> _probeHolder;
    std::vector<TemplateProbe> _templateProbes;

    int _dragStartedSubscription = 0;
    int _dragEndedSubscription = 0;
};

} // namespace Corvane::Rampart::Core::Constructor
