/*
 * Turns drag hub events and tap requests into searches for places, tile painting and changes to
 * the tower. Init has to come first, because the searches need the tower and grid it stores. A
 * drag runs from OnDragStarted, which stores one search result, through a per-frame routine that
 * moves the module and updates _selectedTile, to OnDragEnded, where Drop judges the selected tile
 * against that stored result. A tap keeps a separate result and selection, and _isTracking keeps
 * the tap from painting over a running drag.
 */
#include "battle/constructor/ConstructorBlockPlacer.h"

#include "app/config/GameConfig.h"
#include "app/haptics/VibrationManager.h"
#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/ConstructorUtils.h"
#include "battle/constructor/DragManager.h"
#include "battle/constructor/GridHighlightingController.h"
#include "battle/constructor/GridTilesUnlocker.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/drag/DragObject.h"
#include "core/events/EventManager.h"
#include "core/events/PopupsEnum.h"
#include "core/physics/PhysicCacheBinder.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scenes/TemplateRegistry.h"

#include <algorithm>
#include <exception>

namespace Corvane::Rampart::Core::Constructor {
namespace {

using ::Rampart::Battle::Constructor::PlacementMethod;
using ::Rampart::Battle::Tower::BlockConfig;
using ::Rampart::Combat::Drag::DragObject;

// A module that is going (destroyed, or its scene unloading) must not be placed: it
// would join the tower only to vanish from it at the end of the frame.
bool IsGoing(const ::Rampart::Battle::Tower::TowerPart& part) {
    // Either the component or its whole object may be the one marked for destruction, so both are
    // asked.
    return part.IsDestroying() || part.GetSceneObject().IsDestroying();
}

} // namespace

void ConstructorBlockPlacer::Init(const ::Rampart::Battle::Tower::ConstructorConfig& config,
                                  ::Rampart::Battle::Tower::Tower& tower, ConstructorGrid& grid,
                                  GridTilesUnlocker& gridTilesUnlocker) {
    // Checked before any member is written, so a refused Init leaves an earlier one fully in
    // force.
    GridHighlightingController* highlights = _gridHighlightController.Get();
    if (highlights == nullptr) {
        Engine::ContractFailed(
            "ConstructorBlockPlacer '{}': Init refused: set _gridHighlightController in the "
            "level scene",
            Name());
        return;
    }
    // Held as a plain pointer, unlike the three references below, so the configuration must
    // outlive the placer.
    _config = &config;
    _tower = Engine::Ref<::Rampart::Battle::Tower::Tower>(tower);
    _grid = Engine::Ref<ConstructorGrid>(grid);
    _gridTilesUnlocker = Engine::Ref<GridTilesUnlocker>(gridTilesUnlocker);
    highlights->Init(grid);
    Follow();
}

// Can turn false again after Init: the tower and grid are followed by reference, and once either
// is gone the callers that ask here refuse to search instead of dereferencing null.
bool ConstructorBlockPlacer::IsInitialised() const {
    return _config != nullptr && _tower.Get() != nullptr && _grid.Get() != nullptr;
}

void ConstructorBlockPlacer::Follow() {
    // Drops the subscriptions of an earlier Init; otherwise each drag event would reach this
    // placer twice.
    Unfollow();
    // By reference: a hub event that arrives after this component is gone does nothing.
    const Engine::Ref<ConstructorBlockPlacer> self(*this);
    _dragStartedSubscription =
        DragManager::DragStarted.Subscribe([self](const Engine::Ref<DragObject>& drag) {
            if (ConstructorBlockPlacer* placer = self.Get()) {
                placer->OnDragStarted(drag.Get());
            }
        });
    _dragEndedSubscription = DragManager::DragEnded.Subscribe([self](const Engine::Ref<DragObject>& drag) {
        if (ConstructorBlockPlacer* placer = self.Get()) {
            placer->OnDragEnded(drag.Get());
        }
    });
}

void ConstructorBlockPlacer::Unfollow() {
    DragManager::DragStarted.Unsubscribe(_dragStartedSubscription);
    DragManager::DragEnded.Unsubscribe(_dragEndedSubscription);
    // Cleared so that a later Unfollow, from a second Init or from OnDestroy, does not hand in an
    // id that was already given back.
    _dragStartedSubscription = _dragEndedSubscription = 0;
}

void ConstructorBlockPlacer::OnDestroy() {
    Unfollow();
}

// Evaluated anew on each call, so a change of BlockMerge takes effect even in the middle of a
// drag.
bool ConstructorBlockPlacer::AllowMerge() const {
    const ConstructorGrid* grid = _grid.Get();
    return grid != nullptr && grid->Settings().AllowMerge && !BlockMerge;
}

PossibleTileResult
ConstructorBlockPlacer::FindAllPossibleTilesForPlace(const ConstructorBlock& plugBlock) const {
    if (!IsInitialised()) {
        return {};
    }
    // Only returns the result, storing and painting nothing, which lets CheckBlockPosition run the
    // same search without disturbing a drag's stored places.
    return ConstructorUtils::FindPossibleTiles(PossibleTilesRequest::ForBlock(
        *_grid.Get(), *_tower.Get(), plugBlock, AllowMerge(), UseSpecificResult, false));
}

void ConstructorBlockPlacer::ShowAllPossibleTilesForPlace(const ConstructorBlock& plugBlock) {
    _placementResult = FindAllPossibleTilesForPlace(plugBlock);
    if (GridHighlightingController* highlights = _gridHighlightController.Get()) {
        highlights->HighlightPossibleTiles(_placementResult, plugBlock.Size());
    }
}

bool ConstructorBlockPlacer::IsPossibleToPlace(const PossibleTileResult& possibleTiles,
                                               const ConstructorTile& tile) {
    // Any mode counts, merge targets included, so true does not tell a caller whether the tile
    // takes a placement or a merge; Drop finds that out by trying both.
    return possibleTiles.TilesDict.FirstModeOf(tile).has_value();
}

ConstructorTile* ConstructorBlockPlacer::SelectedTile() const {
    return _selectedTile.Get();
}

// --- Drag ------------------------------------------------------------------------

void ConstructorBlockPlacer::OnDragStarted(DragObject* draggable) {
    TowerPart* part = draggable != nullptr ? draggable->GetComponent<TowerPart>() : nullptr;
    ConstructorBlock* block = part != nullptr ? part->Constructor() : nullptr;
    // Drags of objects without a tower part or block are ignored here, and so is a second drag
    // while one is tracked, since the members below hold the state of a single drag.
    if (block == nullptr || _isTracking || !IsInitialised() || !IsActiveAndEnabled()) {
        return;
    }
    _draggablePart = Engine::Ref<TowerPart>(*part);
    // A selection left by the last drag is not under this module.
    _selectedTile.Reset();
    // Breaks the joint pairs before the search runs but leaves the tiles taken. Drop relies on
    // those tiles to recognise a module of the tower and send it back.
    block->DetachPart();
    if (GridTilesUnlocker* zones = _gridTilesUnlocker.Get()) {
        zones->HideUnlockedZone();
    }
    ShowAllPossibleTilesForPlace(*block);
    _isTracking = true;
    _trackingRoutine = StartCoroutine(TrackTiles());
}

Engine::Routine ConstructorBlockPlacer::TrackTiles() {
    // No tile is checked in the frame of the pickup. A release before the first check therefore
    // finds no selected tile, and the module goes back to its tiles or, if new, is thrown away.
    co_await Engine::NextFrame();
    // Has no exit of its own: OnDragEnded stops the routine through its handle.
    while (true) {
        CheckTile();
        co_await Engine::NextFrame();
    }
}

void ConstructorBlockPlacer::CheckTile() {
    TowerPart* part = _draggablePart.Get();
    const DragObject* drag = part != nullptr ? part->GetComponent<DragObject>() : nullptr;
    if (drag == nullptr) {
        return;
    }
    auto* buffer = ::Rampart::Core::Physics::PhysicCacheBinder::ReadCachedHitColliders();
    if (buffer == nullptr) {
        return;
    }
    // The buffer is shared and may be longer than this cast's result, so only the first count
    // entries may be read.
    const int count = drag->GetHitColliersNonAlloc(*buffer);
    for (int i = 0; i < count; ++i) {
        ConstructorTile* tile = (*buffer)[static_cast<std::size_t>(i)]->GetComponent<ConstructorTile>();
        if (tile == nullptr) {
            continue;
        }
        // Comes before the test for an unchanged tile, so the module is put back on the tile's
        // position at every check, not just when the tile changes.
        part->GetTransform().SetPosition(tile->GetTransform().Position());
        if (tile == _selectedTile.Get()) {
            return;
        }
        Select(tile);
        // Tiles that are in the result keep the painting the search gave them; just the others
        // need the Blocked look.
        if (!IsPossibleToPlace(_placementResult, *tile)) {
            if (GridHighlightingController* highlights = _gridHighlightController.Get()) {
                highlights->HighlightSelectedTile(tile, *part->Constructor(), PlacementMode::Blocked);
            }
        }
        // The first collider that carries a tile decides; later hits are ignored even if the
        // module could be placed there.
        return;
    }
    // Over no tile the selection is emptied, so a release here cannot place the module on the last
    // tile it passed.
    Select(nullptr);
}

void ConstructorBlockPlacer::Select(ConstructorTile* tile) {
    const TowerPart* part = _draggablePart.Get();
    GridHighlightingController* highlights = _gridHighlightController.Get();
    if (part != nullptr && highlights != nullptr) {
        // Must run before _selectedTile is overwritten, because it is the old tile's footprint
        // that has to lose its selection look.
        highlights->HighlightSelectedTile(_selectedTile.Get(), *part->Constructor(), PlacementMode::None);
    }
    _selectedTile = tile;
}

void ConstructorBlockPlacer::OnDragEnded(DragObject* draggable) {
    if (!_isTracking) {
        return;
    }
    TowerPart* part = _draggablePart.Get();
    // A null drag object, or a tracked part that no longer exists, still ends the drag. Were it
    // ignored, _isTracking would stay true and OnDragStarted would turn down each later drag.
    if (draggable != nullptr && part != nullptr && draggable->GetComponent<TowerPart>() != part) {
        // Another object's drag: the tracked one goes on.
        return;
    }
    _trackingRoutine.Stop();
    _trackingRoutine = {};
    _isTracking = false;
    if (GridTilesUnlocker* zones = _gridTilesUnlocker.Get()) {
        zones->ShowUnlockedZone();
    }
    if (GridHighlightingController* highlights = _gridHighlightController.Get()) {
        if (part != nullptr && part->Constructor() != nullptr) {
            highlights->HighlightSelectedTile(_selectedTile.Get(), *part->Constructor(), PlacementMode::None);
        }
        highlights->OffHighlightForPossibleTiles();
    }
    if (part != nullptr && !IsGoing(*part) && part->Constructor() != nullptr) {
        Drop(*part);
    } else if (::Rampart::Battle::Tower::Tower* tower = _tower.Get()) {
        // With nothing to drop, the tower's connections are still worked out again, since the
        // pickup broke the module's joint pairs.
        tower->UpdateConnectedTowerParts(true);
    }
    // Cleared only after Drop, which reads both the stored result and the part's block.
    _placementResult = {};
    _draggablePart.Reset();
    // The tower has changed under a tap selection that outlived the drag.
    if (_tapSelection) {
        // The selection is passed by value, which matters because SelectPossibleTiles starts by
        // resetting _tapSelection. It also has to run after _isTracking went false, or the new
        // result would not be painted.
        SelectPossibleTiles(*_tapSelection);
    }
}

void ConstructorBlockPlacer::Drop(TowerPart& part) {
    ConstructorBlock& block = *part.Constructor();
    ConstructorGrid& grid = *_grid.Get();
    ::Rampart::Battle::Tower::Tower& tower = *_tower.Get();
    ConstructorTile* tile = _selectedTile.Get();
    if (tile != nullptr && IsPossibleToPlace(_placementResult, *tile)) {
        // Placing is tried first; a refusal falls through to the merge, and if that fails too, to
        // the return or disposal below.
        if (grid.TryPlace(block, tile)) {
            block.InCorrectPos = true;
            tower.RegisterBlock(part);
            tower.UpdateConnectedTowerParts(true);
            ::Rampart::App::Sound::SoundPlayer::PlaySoundFx(::Rampart::App::Sound::SoundType::PlaceModule);
            ::Rampart::App::Haptics::VibrationManager::Vibrate(Engine::Services::HapticKind::MediumImpact);
            // Raised last, so that a listener saving the tower finds the module already registered
            // and the connections updated.
            BlockPlaced.Raise();
            return;
        }
        // BlockMerge may have been set while the module was carried.
        if (AllowMerge() && grid.TryMerge(block, tile)) {
            tower.UpdateConnectedTowerParts(true);
            // Read after the merge, when the tile's content is the module that took the level, and
            // that is the one OnMerge must be given.
            if (ConstructorBlock* target = tile->Content()) {
                OnMerge(*target);
            }
            return;
        }
    }
    // DetachPart left a picked-up module its tiles, so being in the grid here means it came from
    // the tower, while an empty tile list means it is new.
    if (block.IsInGrid()) {
        block.ResetPos();
    } else {
        // A new module that found no place: thrown away (the shop charges nothing for it).
        block.DestroyBlock();
    }
    tower.UpdateConnectedTowerParts(true);
}

// --- Tap -------------------------------------------------------------------------

ConstructorBlock* ConstructorBlockPlacer::TemplateBlock(const BlockConfig& config) {
    // Copies are matched by the address of the catalogue entry, so one copy serves that entry at
    // every level.
    const auto found =
        std::find_if(_templateProbes.begin(), _templateProbes.end(),
                     [&config](const TemplateProbe& probe) { return probe.Config == &config; });
    if (found != _templateProbes.end() && found->Block.Get() != nullptr) {
        return found->Block.Get();
    }
    Engine::SceneObject* holder = _probeHolder.Get();
    if (holder == nullptr) {
        // Inactive: the copies under it never wake, so they neither fight, nor take
        // presses, nor stand in any cast; only their joints are read.
        holder = &Engine::SceneObject::Create("TemplateProbes", &GetSceneObject());
        // Has to precede the first copy made under the holder, or that copy would start out
        // active.
        holder->SetActive(false);
        _probeHolder = Engine::Ref<Engine::SceneObject>(*holder);
    }
    TowerPart* probe = nullptr;
    // A failed template is caught and reported as null, and nothing is remembered about it, so the
    // next tap on this kind tries again.
    try {
        probe = &Engine::InstantiateAs<TowerPart>(Engine::Template{config.Blueprint}, holder);
    } catch (const std::exception& error) {
        Engine::Log::Error("ConstructorBlockPlacer: the places of '{}' cannot be searched: its template '{}' "
                           "cannot be made: {}",
                           config.Name, config.Blueprint, error.what());
        return nullptr;
    }
    ConstructorBlock* block = probe->Constructor();
    if (block == nullptr) {
        Engine::Log::Error("ConstructorBlockPlacer: the template '{}' of '{}' has no constructor block",
                           config.Blueprint, config.Name);
        // Without this, each further attempt would leave one more useless copy under the holder.
        Engine::Object::Destroy(probe->GetSceneObject());
        return nullptr;
    }
    // An entry whose block has gone is refilled rather than joined by a second one, which the
    // lookup would never reach. The iterator is still valid because the vector has not been
    // changed since the search.
    if (found != _templateProbes.end()) {
        found->Block = Engine::Ref<ConstructorBlock>(*block);
    } else {
        _templateProbes.push_back({&config, Engine::Ref<ConstructorBlock>(*block)});
    }
    return block;
}

bool ConstructorBlockPlacer::SelectPossibleTiles(BlockInfo blockInfo) {
    // Runs before the checks, so each failing return below leaves no selection, result or tap
    // painting behind.
    UnSelectPossibleTiles();
    if (!IsInitialised()) {
        Engine::ContractFailed("ConstructorBlockPlacer '{}': SelectPossibleTiles refused before Init",
                               Name());
        return false;
    }
    const BlockConfig* config = _config->GetBlockConfig(blockInfo.Type);
    // Levels run from 1 to the entry's maximum, both included: with a maximum of 5, levels 1 and 5
    // pass while 0 and 6 are refused. The null test must stay first, as MaxLevel is read through
    // the pointer.
    if (config == nullptr || blockInfo.Level < 1 || blockInfo.Level > config->MaxLevel()) {
        Engine::Log::Error("ConstructorBlockPlacer: no places are offered to kind {} at level {}: {}",
                           static_cast<int>(blockInfo.Type), blockInfo.Level,
                           config == nullptr ? "no catalogue entry is of that kind"
                                             : "its entry has no such level");
        return false;
    }
    const ConstructorBlock* plug = TemplateBlock(*config);
    if (plug == nullptr) {
        return false;
    }
    // Settings come from the catalogue entry and the level from the request, because the shared
    // probe stands for no particular level. The 0 replaces UseSpecificResult, so a restriction set
    // for drags does not narrow a tap.
    _tapResult = ConstructorUtils::FindPossibleTiles(
        PossibleTilesRequest::ForSettings(*_grid.Get(), *_tower.Get(), *plug, AllowMerge(), 0, true,
                                          config->ConstructorSettings, blockInfo.Level));
    // Set before painting, since PaintTapSelection does nothing without a selection.
    _tapSelection = blockInfo;
    PaintTapSelection();
    // Also true when the search found no place at all: it says that the selection stands, not that
    // it has tiles.
    return true;
}

void ConstructorBlockPlacer::PaintTapSelection() {
    // A drag paints its own search; the tap's comes back when the drag ends.
    if (_isTracking || !_tapSelection) {
        return;
    }
    GridHighlightingController* highlights = _gridHighlightController.Get();
    const BlockConfig* config = _config != nullptr ? _config->GetBlockConfig(_tapSelection->Type) : nullptr;
    if (highlights != nullptr && config != nullptr) {
        highlights->HighlightPossibleTiles(_tapResult, config->ConstructorSettings.Size);
    }
}

void ConstructorBlockPlacer::UnSelectPossibleTiles() {
    // Remembered before the reset, which would otherwise erase the answer needed below.
    const bool hadSelection = _tapSelection.has_value();
    _tapSelection.reset();
    _tapResult = {};
    // During a drag the tiles show the drag's search, and switching the highlight off here would
    // wipe it.
    if (!hadSelection || _isTracking) {
        return;
    }
    if (GridHighlightingController* highlights = _gridHighlightController.Get()) {
        highlights->OffHighlightForPossibleTiles();
    }
}

bool ConstructorBlockPlacer::IsTilePossibleToPlace(const ConstructorTile& tile) const {
    return IsPossibleToPlace(_tapResult, tile);
}

PlacementMode ConstructorBlockPlacer::GetTypeOfPlacement(const ConstructorTile& tile) const {
    return _tapResult.TilesDict.FirstModeOf(tile).value_or(PlacementMode::None);
}

// --- Checks, upgrades, merges -----------------------------------------------------

bool ConstructorBlockPlacer::CheckBlockPosition(const ConstructorBlock& block) const {
    if (block.Type() == ::Rampart::Battle::Tower::BlockType::Core ||
        block.PlacementMethod() == PlacementMethod::Default) {
        return true;
    }
    const ConstructorTile* root = block.RootTile();
    // A missing root answers false before the search is run.
    return root != nullptr && IsPossibleToPlace(FindAllPossibleTilesForPlace(block), *root);
}

void ConstructorBlockPlacer::UpgradeModule(ConstructorBlock* block) {
    if (block == nullptr) {
        return;
    }
    // The level goes up first because OnMerge compares the new base level with the duplicate
    // offer's target.
    block->RaiseLevelBase();
    OnMerge(*block);
}

void ConstructorBlockPlacer::OnMerge(ConstructorBlock& block) {
    // The buffs are on the new level already: the raised block's level change has its
    // tower apply them to it again (Tower::ReapplyBuffs).
    BlocksMerged.Raise();
    ::Rampart::App::Sound::SoundPlayer::PlaySoundFx(::Rampart::App::Sound::SoundType::MergeSound);
    ::Rampart::App::Haptics::VibrationManager::Vibrate(Engine::Services::HapticKind::MediumImpact);
    const int target =
        ::Rampart::App::Config::GameConfig::Instance().UpgradeSettings.TargetLevelOnDuplicateModule;
    // An exact match, so the offer comes when a module reaches the target and not at levels above
    // it. With a target of 4, raising base level 3 to 4 opens it and raising 4 to 5 does not. A
    // base level of 3 that a buff shows as 4 does not open it either.
    if (block.LevelBase() == target) {
        Tq::EventManager::EventManager::Invoke<Engine::Ref<ConstructorBlock>>(
            PopupsEnum::OpenDuplicateModule, Engine::Ref<ConstructorBlock>(block));
    }
}

} // namespace Corvane::Rampart::Core::Constructor
