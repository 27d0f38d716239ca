/*
 * Keeps a block's level, its tiles, its drag lock and its look in step. Init must come first, as
 * it supplies the level parameter that the level methods read and write. The other shared state is
 * the list of occupied tiles, whose first entry is the root that gives the block its position.
 * UpdateView reaches the tile highlights through that list, so FreeOccupiedTile resets the view
 * before ReleaseTiles empties it; the other way round, the reset would find no tiles.
 */
#include "battle/constructor/ConstructorBlock.h"

#include "battle/constructor/ConnectorsHandler.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/tower/ConstructorConfig.h"
#include "combat/drag/DragObject.h"
#include "core/effects/MeshOutline.h"
#include "core/effects/ScalePulse.h"
#include "core/timers/MaterialSetter.h"
#include "core/visuals/VisualPreset.h"
#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"
#include "meta/upgrades/IntUpgradeableParameter.h"

#include <algorithm>
#include <utility>

namespace Corvane::Rampart::Core::Constructor {

// Lives as long as the program, so a block can keep pointing to it.
const ConstructorBlock::Settings ConstructorBlock::DefaultSettings{};

void ConstructorBlock::Init(const Settings& settings, std::shared_ptr<LevelParameter> levelParameter) {
    if (!levelParameter) {
        Engine::ContractFailed("{}: Init needs the tower part's level parameter; none was given", Name());
        return;
    }
    // Only the address is kept: the settings must outlive the block, and a temporary must not be
    // passed.
    _settings = &settings;
    _levelParameter = std::move(levelParameter);
    ShowOutline(false);
}

// Fetched on first use and then remembered, so the reference Instance() gives is asked for once
// per block.
const ::Rampart::Battle::Tower::ConstructorConfig& ConstructorBlock::Config() const {
    if (_constructorConfig == nullptr) {
        _constructorConfig = &::Rampart::Battle::Tower::ConstructorConfig::Instance();
    }
    return *_constructorConfig;
}

const std::shared_ptr<Engine::Material>& ConstructorBlock::UnconnectedMaterial() {
    // A flag of its own marks the search as done, since a null material is a possible result and
    // could not tell "missing" from "not yet looked for".
    if (!_unconnectedMaterialLooked) {
        // Once: a missing material is warned about once per block, not on every look.
        _unconnectedMaterial =
            ::Rampart::Core::Visuals::FindPresetMaterial(Config().UnconnectedBlockMaterial, Name());
        _unconnectedMaterialLooked = true;
    }
    return _unconnectedMaterial;
}

// Gives the parameter's Value(), whereas SetLevel writes ValueBase; LevelBase is the one that
// reads back the written number. Before Init both return 0.
int ConstructorBlock::Level() const {
    return _levelParameter ? _levelParameter->Value() : 0;
}

int ConstructorBlock::LevelBase() const {
    return _levelParameter ? _levelParameter->ValueBase : 0;
}

void ConstructorBlock::SetLevel(int level) {
    if (!_levelParameter) {
        Engine::ContractFailed("{}: the level cannot be written before Init gives the level parameter",
                               Name());
        return;
    }
    _levelParameter->ValueBase = level;
    // Raised on every successful write, even when the level is the same as before.
    LevelChanged.Raise();
}

// A block without a live drag object counts as locked, and SetIsLock(false) cannot change that, as
// it has nothing to switch on.
bool ConstructorBlock::IsLock() const {
    const ::Rampart::Combat::Drag::DragObject* drag = _dragObject.Get();
    return drag == nullptr || !drag->Active();
}

void ConstructorBlock::SetIsLock(bool isLock) {
    if (::Rampart::Combat::Drag::DragObject* drag = _dragObject.Get()) {
        drag->SetActive(!isLock);
    }
}

// Also null when the root tile has died, even if other tiles in the list are still alive.
ConstructorTile* ConstructorBlock::RootTile() const {
    return _occupiedTiles.empty() ? nullptr : _occupiedTiles.front().Get();
}

Engine::Vector2Int ConstructorBlock::Pos() const {
    const ConstructorTile* root = RootTile();
    if (root == nullptr) {
        Engine::ContractFailed("{}: Pos is asked of a block that stands on no tile; test IsInGrid first",
                               Name());
        // A position that is no tile's, returned so that the caller gets a defined value after the
        // failed contract.
        return {-1, -1};
    }
    return root->XY();
}

// The first tile added becomes the root, so the caller must add that one first. Adding a tile
// again changes nothing, not even its place in the order.
void ConstructorBlock::AddOccupiedTile(ConstructorTile& tile) {
    const Engine::Ref<ConstructorTile> ref(tile);
    if (std::find(_occupiedTiles.begin(), _occupiedTiles.end(), ref) != _occupiedTiles.end()) {
        return;
    }
    _occupiedTiles.push_back(ref);
}

void ConstructorBlock::FreeOccupiedTile() {
    UpdateView(PlacementMode::None);
    ReleaseTiles();
}

// Frees the tiles without touching the block's own materials or pulse; use FreeOccupiedTile when
// the look has to be reset too.
void ConstructorBlock::ReleaseTiles() {
    for (const Engine::Ref<ConstructorTile>& tile : _occupiedTiles) {
        if (ConstructorTile* live = tile.Get()) {
            live->Free();
        }
    }
    _occupiedTiles.clear();
}

void ConstructorBlock::OnPlacedInGrid() {
    StateInGridChanged.Raise();
}

// Gives up the tiles and raises the two events, but does not delete the object itself. Listeners
// run after the tiles are gone, so RootTile() is null for them and Pos() would fail its contract.
void ConstructorBlock::DestroyBlock() {
    FreeOccupiedTile();
    StateInGridChanged.Raise();
    Destroing.Raise();
}

// Puts the block back on its root tile; a block without one stays where it is.
void ConstructorBlock::ResetPos() {
    if (const ConstructorTile* root = RootTile()) {
        GetTransform().SetPosition(root->GetTransform().Position());
    }
}

void ConstructorBlock::ForceStartDrag() {
    ::Rampart::Combat::Drag::DragObject* drag = _dragObject.Get();
    // A locked block cannot be forced into a drag.
    if (drag == nullptr || !drag->Active()) {
        return;
    }
    drag->ForceStartDrag();
}

ConnectorsHandler* ConstructorBlock::Connectors() const {
    return _connectorsHandler.Get();
}

// Clears the highlights and breaks the joints but keeps the tile list, so the block still holds
// its place and ResetPos can bring it back.
void ConstructorBlock::DetachPart() {
    for (const Engine::Ref<ConstructorTile>& tile : _occupiedTiles) {
        if (ConstructorTile* live = tile.Get()) {
            live->SetCurrentHighlight(PlacementMode::None);
        }
    }
    if (ConnectorsHandler* joints = Connectors()) {
        joints->DisconnectAllJoints();
    }
}

// Sets materials, pulse and highlights anew from the mode, so each call also undoes the one
// before. Going from Blocked to PossibleMerge, for example, restores the materials and starts the
// pulse, and None then stops it. The unconnected material is looked up only once a Blocked block
// has a live setter to use it.
void ConstructorBlock::UpdateView(PlacementMode mode) {
    const bool unconnected = mode == PlacementMode::Blocked;
    for (const Engine::Ref<::Rampart::Core::Timers::MaterialSetter>& setter : _materialSetters) {
        ::Rampart::Core::Timers::MaterialSetter* live = setter.Get();
        if (live == nullptr) {
            continue;
        }
        if (!unconnected) {
            live->ResetMaterial();
        } else if (const std::shared_ptr<Engine::Material>& material = UnconnectedMaterial()) {
            // Without it a Blocked block keeps its look rather than lose every material.
            live->ChangeMaterial(material);
        }
    }
    if (::Rampart::Core::Effects::ScalePulse* pulse = _scalePulse.Get()) {
        if (mode == PlacementMode::PossibleMerge) {
            pulse->Play();
        } else {
            pulse->Stop();
        }
    }
    for (const Engine::Ref<ConstructorTile>& tile : _occupiedTiles) {
        if (ConstructorTile* live = tile.Get()) {
            live->SetCurrentHighlight(mode);
        }
    }
}

// Switches the outline components on or off and leaves materials and highlights alone, so it can
// be combined with whatever mode UpdateView last showed.
void ConstructorBlock::ShowOutline(bool isShow) {
    for (const Engine::Ref<::Rampart::Core::Effects::MeshOutline>& outline : _outlines) {
        if (::Rampart::Core::Effects::MeshOutline* live = outline.Get()) {
            live->SetEnabled(isShow);
        }
    }
}

} // namespace Corvane::Rampart::Core::Constructor
