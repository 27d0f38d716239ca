#pragma once
// `ConstructorBlockPlacer`: carries out placements and merges in the build stage. So
// far it answers where a block may go (ConstructorUtils.h), tells the tower
// constructor whether a restored module stands where its rule allows, and raises a
// module's level for an upgrade, with the merge's feedback.
//
// The drag-and-drop of modules (following the drag hub's start and end, painting the
// possible tiles, tracking the tile under the dragged module, placing, merging or
// putting it back on release) and the tap search with its kept result join it with the
// build stage's drag and tap placement; until then no drag is tracked and
// IsPlacingBlock is false.
//
// Main thread only.

#include "battle/constructor/PossibleTileResult.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Battle::Tower {
class ConstructorConfig;
class Tower;
} // namespace Rampart::Battle::Tower

namespace Corvane::Rampart::Core::Constructor {

class ConstructorBlock;
class ConstructorGrid;
class ConstructorTile;

class ConstructorBlockPlacer final : public Engine::Behaviour {
public:
    using PlacerEvent = ::Rampart::Core::Behaviours::Multicast<ConstructorBlockPlacer>;

    // Forbids merging while true.
    bool BlockMerge = false;

    // Raised after a merge and after an upgrade.
    PlacerEvent BlocksMerged;

    // Stores the three; the tower and the grid are followed by reference, the
    // configuration is the run's. (The drag placement adds the zone unlocker, whose ring
    // it hides while a module is dragged.)
    void Init(const ::Rampart::Battle::Tower::ConstructorConfig& config,
              ::Rampart::Battle::Tower::Tower& tower, ConstructorGrid& grid);
    bool IsInitialised() const;

    // The grid allows merges and BlockMerge is off.
    bool AllowMerge() const;
    // A drag is being tracked.
    bool IsPlacingBlock() const { return false; }

    // Every place and merge target of `plugBlock`, its own tiles counting as free;
    // empty before Init.
    PossibleTileResult FindAllPossibleTilesForPlace(const ConstructorBlock& plugBlock) const;
    // Whether the tile stands in any list of the result.
    static bool IsPossibleToPlace(const PossibleTileResult& possibleTiles, const ConstructorTile& tile);
    // A core, or a block joined through joints, stands where it must (the tower's walk
    // tells whether it holds); any other block whether its root tile is among its places
    // (false out of the grid).
    bool CheckBlockPosition(const ConstructorBlock& block) const;

    // The block's base level + 1, then the merge's feedback. Nothing for none.
    void UpgradeModule(ConstructorBlock* block);
    // BlocksMerged, the merge sound and a medium haptic, and at the game configuration's
    // TargetLevelOnDuplicateModule (of the base level) the offer to duplicate the module
    // (PopupsEnum::OpenDuplicateModule with the block).
    void OnMerge(ConstructorBlock& block);

    std::string TypeName() const override { return "ConstructorBlockPlacer"; }

private:
    const ::Rampart::Battle::Tower::ConstructorConfig* _config = nullptr;
    Engine::Ref<::Rampart::Battle::Tower::Tower> _tower;
    Engine::Ref<ConstructorGrid> _grid;
};

} // namespace Corvane::Rampart::Core::Constructor
