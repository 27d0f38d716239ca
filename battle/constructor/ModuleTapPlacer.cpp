/*
 * Turns the selector's events and pointer releases into placements. A selection stores the block
 * and its info, has the handler paint the tiles and locks the menu; Update then passes releases
 * outside the interface to CheckTappedTile, which asks the handler to place. CancelMode clears
 * nothing itself: it asks the selector to unselect, and the ModuleUnSelected event resets the
 * state and schedules the unlock. Init must come before the first selection, because without a
 * handler a selection is ignored.
 */
#include "battle/constructor/ModuleTapPlacer.h"

#include "battle/constructor/ConstructorTile.h"
#include "battle/constructor/IConstructorHandler.h"
#include "battle/constructor/IModuleContextMenu.h"
#include "battle/constructor/ISelectableModule.h"
#include "battle/constructor/LockingHandler.h"
#include "battle/constructor/ShopModuleSelector.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/UiPointerEvents.h"

namespace Corvane::Rampart::Core::Constructor {
namespace {

// How far a tap reaches into the scene, in world units.
constexpr float TapDistance = 300.0f;

} // namespace

void ModuleTapPlacer::Init(IConstructorHandler& handler) {
    // The interface is no engine object, so the component behind it is what a Ref can follow. A
    // refused handler leaves the configuration and the handler stored before as they were.
    auto* component = dynamic_cast<Engine::Component*>(&handler);
    if (component == nullptr) {
        Engine::ContractFailed("ModuleTapPlacer '{}': Init refused: the handler is the tower constructor, a "
                               "component",
                               Name());
        return;
    }
    _config = &::Rampart::Battle::Tower::ConstructorConfig::Instance().ShopConfig;
    _handler = Engine::Ref<Engine::Component>(component);
}

void ModuleTapPlacer::SetContextMenu(IModuleContextMenu& menu) {
    auto* component = dynamic_cast<Engine::Component*>(&menu);
    if (component == nullptr) {
        Engine::ContractFailed("ModuleTapPlacer '{}': SetContextMenu refused: the menu is a component",
                               Name());
        return;
    }
    _contextMenu = Engine::Ref<Engine::Component>(component);
}

// Casts the stored component back on each use, so callers must expect null: no menu may have been
// set, or it may be gone by now.
IModuleContextMenu* ModuleTapPlacer::ContextMenu() const {
    return dynamic_cast<IModuleContextMenu*>(_contextMenu.Get());
}

void ModuleTapPlacer::LockContextMenu() {
    IModuleContextMenu* menu = ContextMenu();
    if (menu == nullptr) {
        return;
    }
    // A release still waiting from the placement before would end this one's lock.
    _menuRelease.Stop();
    _menuRelease = {};
    // Closing has to come before locking, since a locked menu ignores OnClose and would stay open
    // for the whole placement.
    menu->OnClose();
    menu->GetLockingHandler().AddLocker(*this);
}

Engine::Routine ModuleTapPlacer::ReleaseContextMenu() {
    co_await Engine::NextFrame();
    // The menu is looked up after the wait, not before it, because it may have been destroyed
    // during that frame.
    if (IModuleContextMenu* menu = ContextMenu()) {
        menu->GetLockingHandler().RemoveLocker(*this);
    }
}

IConstructorHandler* ModuleTapPlacer::Handler() const {
    return dynamic_cast<IConstructorHandler*>(_handler.Get());
}

void ModuleTapPlacer::Start() {
    // Drops earlier subscriptions first, so that a repeated Start does not handle each event
    // twice.
    Unsubscribe();
    ShopModuleSelector* selector = _shopModuleSelector.Get();
    if (selector == nullptr) {
        return;
    }
    // The subscription numbers belong to this selector. It is remembered apart from the public
    // field, which may name another one by the time Unsubscribe runs.
    _followedSelector = _shopModuleSelector;
    _selectedSubscription =
        selector->ModuleSelected.Subscribe([this](ISelectableModule* item) { OnModuleSelected(item); });
    _unSelectedSubscription =
        selector->ModuleUnSelected.Subscribe([this](ISelectableModule*) { OnModuleUnSelected(); });
}

void ModuleTapPlacer::OnDestroy() {
    Unsubscribe();
    // Removes the lock at once, without the frame's wait that ReleaseContextMenu makes.
    if (IModuleContextMenu* menu = ContextMenu()) {
        menu->GetLockingHandler().RemoveLocker(*this);
    }
}

void ModuleTapPlacer::Unsubscribe() {
    if (ShopModuleSelector* selector = _followedSelector.Get()) {
        selector->ModuleSelected.Unsubscribe(_selectedSubscription);
        selector->ModuleUnSelected.Unsubscribe(_unSelectedSubscription);
    }
    _followedSelector.Reset();
    _selectedSubscription = _unSelectedSubscription = 0;
}

void ModuleTapPlacer::CancelMode() {
    if (ShopModuleSelector* selector = _shopModuleSelector.Get()) {
        selector->UnSelectModule();
    }
}

void ModuleTapPlacer::OnModuleSelected(ISelectableModule* item) {
    IConstructorHandler* handler = Handler();
    ::Rampart::Battle::Tower::BlockConfig* config = item != nullptr ? item->BlockConfig() : nullptr;
    // An item without a catalogue entry changes nothing here: a placement already running keeps
    // its block, its tiles and its lock.
    if (handler == nullptr || config == nullptr) {
        return;
    }
    _selectedBlock = config;
    // The level comes from the item, so a shop button gives level 1 while a loot-box slot gives
    // the level of its loot.
    _selectedBlockInfo = {config->ConstructorSettings.Type, item->Level()};
    handler->SelectPossibleTiles(_selectedBlockInfo);
    _isPlacingMode = true;
    LockContextMenu();
    // Arms the one-frame wait again for each selection, also for one made while a placement is
    // running.
    _skippedFrame = false;
}

void ModuleTapPlacer::OnModuleUnSelected() {
    // An unselect outside a placement must not start a release routine, as there is no lock of its
    // own to end.
    if (!_isPlacingMode) {
        return;
    }
    // The state below is reset even when the handler is gone, so Update stops looking for taps.
    if (IConstructorHandler* handler = Handler()) {
        handler->UnselectPossibleTiles();
    }
    _isPlacingMode = false;
    _selectedBlock = nullptr;
    if (ContextMenu() != nullptr) {
        _menuRelease = StartCoroutine(ReleaseContextMenu());
    }
}

void ModuleTapPlacer::Update() {
    if (!_isPlacingMode) {
        return;
    }
    // The release of the tap that made the selection comes in this frame.
    if (!_skippedFrame) {
        _skippedFrame = true;
        return;
    }
    if (Engine::Input::GetMouseButtonUp(0) && !Engine::UiPointerEvents::IsPointerOverUi()) {
        CheckTappedTile();
    }
}

// Only the single hit that the ray reports counts: when its object carries no ConstructorTile the
// tap finds no tile, even if one lies further along the ray.
ConstructorTile* ModuleTapPlacer::TappedTile() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Vector3(pointer.x, pointer.y, 0.0f)), hit,
                                  TapDistance, _layerMask)) {
        return nullptr;
    }
    return hit.Transform != nullptr ? hit.Transform->GetSceneObject().GetComponent<ConstructorTile>()
                                    : nullptr;
}

void ModuleTapPlacer::CheckTappedTile() {
    ShopModuleSelector* selector = _shopModuleSelector.Get();
    IConstructorHandler* handler = Handler();
    // The item is read from the selector at the time of the tap, while the block and its info are
    // those stored at selection.
    ISelectableModule* item = selector != nullptr ? selector->SelectedModule() : nullptr;
    ConstructorTile* tile = TappedTile();
    ConstructorTile* root = nullptr;
    // The tapped tile need not be the one the block is placed by: the handler gets the block's
    // size and returns the root tile in `root`, which PlaceBlock then takes.
    if (handler != nullptr && item != nullptr && _selectedBlock != nullptr && tile != nullptr &&
        handler->TryPlaceBlockInTile(*tile, _selectedBlock->ConstructorSettings.Size, root) &&
        root != nullptr) {
        // Payment is asked for anew at each tap. Any result but Placed or Merged ends the
        // selection without raising PlacedModule.
        const TapPlacementResult result = handler->PlaceBlock(_selectedBlockInfo, *root, item->Payment());
        if (result != TapPlacementResult::Placed && result != TapPlacementResult::Merged) {
            CancelMode();
            return;
        }
        PlacedModule.Raise(item);
        // The mode is checked again because a listener of PlacedModule may have ended the
        // selection; painting the tiles then would leave them lit with no placement running.
        if (_config != nullptr && !_config->PlaceModuleOnce && _isPlacingMode) {
            handler->SelectPossibleTiles(_selectedBlockInfo);
            return;
        }
    }
    // Reached by a tap that found no place and by a placement that is not to be repeated.
    CancelMode();
}

} // namespace Corvane::Rampart::Core::Constructor
