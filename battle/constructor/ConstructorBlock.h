#pragma once
// `ConstructorBlock`: the build-stage side of one tower module, the content that stands
// on the tiles of the build area. It knows the module kind's build settings (footprint,
// kind, top level, how it must join the tower, where it may stand), the tiles it covers
// (the first is its root tile), the level it shares with its tower part, whether it may
// be dragged, and how it looks while blocks are placed.
//
// It lives on the module's object beside the `TowerPart`, which initialises it, follows
// its `LevelChanged` and `Destroing` and destroys the module when the block goes. Its
// events carry no arguments and are raised within the call that causes them.
//
// Lifetimes: the settings record belongs to the catalogue entry of the module kind and
// is shared by every module of that kind; it must outlive the block (the catalogue lives
// for the run). Before `Init` the block reads the default record and has level 0.

#include "battle/constructor/ConstructorBlockSettings.h"
#include "battle/constructor/PlacementMode.h"
#include "battle/constructor/TileContent.h"
#include "battle/tower/BlockType.h"
#include "core/behaviours/Multicast.h"
#include "engine/math/Vector2Int.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Material;
}
namespace Rampart::Combat::Drag {
class DragObject;
}
namespace Rampart::Core::Effects {
class MeshOutline;
class ScalePulse;
} // namespace Rampart::Core::Effects
namespace Rampart::Core::Timers {
class MaterialSetter;
}
namespace Rampart::Battle::Tower {
class ConstructorConfig;
}
namespace Rampart::Meta::Upgrades {
class IntUpgradeableParameter;
}

namespace Corvane::Rampart::Core::Constructor {

class ConnectorsHandler;
class ConstructorTile;

class ConstructorBlock final : public TileContent {
public:
    using Settings = ::Rampart::Battle::Constructor::ConstructorBlockSettings;
    using LevelParameter = ::Rampart::Meta::Upgrades::IntUpgradeableParameter;
    using BlockEvent = ::Rampart::Core::Behaviours::Multicast<ConstructorBlock>;

    // Set in the editor.
    // The block's renderers, for the placement colouring.
    std::vector<Engine::Ref<::Rampart::Core::Timers::MaterialSetter>> _materialSetters;
    // Shown while the module is selected.
    std::vector<Engine::Ref<::Rampart::Core::Effects::MeshOutline>> _outlines;
    // Plays while the block is a merge target.
    Engine::Ref<::Rampart::Core::Effects::ScalePulse> _scalePulse;
    // Follows the pointer while the block is dragged; inactive while the block is locked.
    Engine::Ref<::Rampart::Combat::Drag::DragObject> _dragObject;
    // The module's joints, whose pairs break when the block is picked up.
    Engine::Ref<ConnectorsHandler> _connectorsHandler;

    // The shop has charged for this block.
    bool IsBought = false;
    // The block ended by merging into another.
    bool IsMerged = false;
    // The block stands where its placement rule allows.
    bool InCorrectPos = false;

    // The block is being destroyed: the tower part leaves its tower and destroys the module.
    BlockEvent Destroing;
    // The level's base value was written.
    BlockEvent LevelChanged;
    // The block was placed on tiles, or destroyed.
    BlockEvent StateInGridChanged;

    // Stores both (the parameter is the tower part's own, shared) and switches every
    // outline off. A null parameter is a broken contract: refused, nothing stored.
    void Init(const Settings& settings, std::shared_ptr<LevelParameter> levelParameter);

    // The constructor configuration, read on first use and kept (throws as
    // ConstructorConfig::Instance does while the asset cannot be had).
    const ::Rampart::Battle::Tower::ConstructorConfig& Config() const;

    const Settings& ConstructorSettings() const { return *_settings; }
    Engine::Vector2Int Size() const { return _settings->Size; }
    ::Rampart::Battle::Tower::BlockType Type() const { return _settings->Type; }
    int MaxLevel() const { return _settings->MaxLevel; }
    ::Rampart::Battle::Constructor::PlacementMethod PlacementMethod() const {
        return _settings->PlacementMethod;
    }
    bool IsRequireConnection() const { return _settings->IsRequireConnection; }
    // Null when the module has no joints.
    ConnectorsHandler* Connectors() const;

    // Two levels: the base level is the module's own, the one merging and upgrading
    // compare and raise and the saved tower and prices read; Level adds what level buffs
    // give (the parameter's value), for the fight and for show. A level raised from
    // Level would keep a buff's bonus for good, so nothing raises it.
    int Level() const;
    int LevelBase() const;
    // Writes the base value, then raises LevelChanged, also when the value is the same.
    void SetLevel(int level);
    // One level up from the base level: a merge's target, an upgrade. The tower part
    // answers LevelChanged by applying the tower's buffs to the new level again.
    void RaiseLevelBase() { SetLevel(LevelBase() + 1); }

    // True while the block cannot be dragged: its drag object is inactive (or missing).
    bool IsLock() const;
    void SetIsLock(bool isLock);

    // The tiles the block stands on, root first; empty while it is out of the grid.
    std::span<const Engine::Ref<ConstructorTile>> OccupiedTiles() const { return _occupiedTiles; }
    // The first occupied tile; none out of the grid.
    ConstructorTile* RootTile() const;
    bool IsInGrid() const { return !_occupiedTiles.empty(); }
    // The root tile's coordinates. Asked of a block out of the grid it is a broken
    // contract, answered with (−1, −1), which no grid holds.
    Engine::Vector2Int Pos() const;

    // Appends the tile unless the list holds it already.
    void AddOccupiedTile(ConstructorTile& tile);
    // The look back to normal (UpdateView(None)), then ReleaseTiles.
    void FreeOccupiedTile();
    // Every occupied tile emptied and the list cleared, the look left as it is: for a
    // module that leaves its tower some other way (killed in the fight, its wreck
    // keeping its own look), whose tiles must not stay taken.
    void ReleaseTiles();
    // Raises StateInGridChanged.
    void OnPlacedInGrid();
    // Frees the tiles, then raises StateInGridChanged, then Destroing: listeners find
    // the block already out of the grid and tell a merge by IsMerged.
    void DestroyBlock();
    // Moves the block's object onto its root tile; nothing out of the grid.
    void ResetPos();
    // Starts dragging at once when the drag object is active; nothing while locked.
    void ForceStartDrag();
    // Picked up from the grid: every occupied tile loses its highlight and every pair of
    // the module's joints breaks. The block keeps its tiles.
    void DetachPart();
    // Colours the block for `mode` (Blocked: the configuration's unconnected material,
    // or, when it names none that is registered, the block's own look; otherwise the
    // start materials, with the scale pulse playing for PossibleMerge only), then gives
    // every occupied tile the same highlight.
    void UpdateView(PlacementMode mode);
    void ShowOutline(bool isShow);

    std::string TypeName() const override { return "ConstructorBlock"; }

private:
    static const Settings DefaultSettings;

    // Looked up on the first Blocked look and kept.
    const std::shared_ptr<Engine::Material>& UnconnectedMaterial();

    const Settings* _settings = &DefaultSettings;
    std::shared_ptr<LevelParameter> _levelParameter;
    std::vector<Engine::Ref<ConstructorTile>> _occupiedTiles;
    mutable const ::Rampart::Battle::Tower::ConstructorConfig* _constructorConfig = nullptr;
    std::shared_ptr<Engine::Material> _unconnectedMaterial;
    bool _unconnectedMaterialLooked = false;
};

} // namespace Corvane::Rampart::Core::Constructor
