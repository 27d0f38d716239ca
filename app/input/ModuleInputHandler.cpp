/*
 * Sorts a press on the module's collider into a click or a drag by its length. Pointer down opens
 * the press, each held call adds frame time, and pointer up clicks only if the threshold was not
 * passed. A press refused at the start leaves _isPointerDown false, which makes the later two
 * calls do nothing.
 */
#include "app/input/ModuleInputHandler.h"

#include "battle/tower/TowerPart.h"
#include "battle/tower/TowerPartGameEvent.h"
#include "combat/drag/DragObject.h"
#include "engine/input/ColliderPointerEvents.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRaycast.h"

namespace Rampart::App::Input {

void ModuleInputHandler::Awake() {
    _towerPart = GetComponent<Battle::Tower::TowerPart>();
    Engine::ColliderPointerEvents::EnsureInstalled();
}

bool ModuleInputHandler::IsPointerOverUIObject() const {
    return Engine::UiRaycast::IsOverAnyElement(Engine::Input::MousePosition());
}

void ModuleInputHandler::OnColliderPointerDown() {
    if (IsPointerOverUIObject()) {
        return;
    }
    _holdingTime = 0.0f;
    _isHold = false;
    _isPointerDown = true;
}

void ModuleInputHandler::OnColliderPointerHeld() {
    if (!_isPointerDown) {
        return;
    }
    _holdingTime += Engine::Time::DeltaTime();
    if (!_isHold && _holdingTime > _holdTimeThreshold) {
        OnBeginDrag();
        // Set even when the module is locked or has no drag object, so a long press there does not
        // end as a click.
        _isHold = true;
    }
}

void ModuleInputHandler::OnColliderPointerUp() {
    if (_isPointerDown && !_isHold) {
        OnClicked();
    }
    _isPointerDown = false;
}

void ModuleInputHandler::OnClicked() {
    if (!_canClicked || !_active || !_towerPartClickEvent) {
        return;
    }
    _towerPartClickEvent->Invoke(_towerPart);
}

void ModuleInputHandler::OnBeginDrag() {
    if (!_active) {
        return;
    }
    if (Combat::Drag::DragObject* dragObject = _dragObject.Get()) {
        dragObject->TryStartDrag();
    }
}

} // namespace Rampart::App::Input
