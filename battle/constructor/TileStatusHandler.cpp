/*
 * Turns a tile's stored status into three switches: visual, purchase marker and collider.
 * SetStatus and the end of a temporary hide both go through UpdateView, so the stored status
 * decides what comes back.
 */
#include "battle/constructor/TileStatusHandler.h"

#include "engine/objects/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Corvane::Rampart::Core::Constructor {
namespace {

void Show(const Engine::Ref<Engine::SceneObject>& view, bool shown) {
    if (Engine::SceneObject* object = view.Get()) {
        object->SetActive(shown);
    }
}

} // namespace

void TileStatusHandler::SetStatus(TileStatus status) {
    if (status == _tileStatus) {
        return;
    }
    _tileStatus = status;
    UpdateView();
}

void TileStatusHandler::SetHideVisual(bool hide) {
    if (!hide) {
        UpdateView();
        return;
    }
    // The status and the collider are left alone: an open tile hidden this way still takes pointer
    // casts, and UpdateView can bring its look back.
    Show(_tileVisual, false);
    Show(_canUnlockObj, false);
}

void TileStatusHandler::UpdateView() {
    bool visual = false;
    bool marker = false;
    switch (_tileStatus) {
    case TileStatus::Open:
        visual = true;
        break;
    case TileStatus::Hidden:
        break;
    case TileStatus::CanUnlock:
        marker = true;
        break;
    default:
        return;
    }
    Show(_tileVisual, visual);
    Show(_canUnlockObj, marker);
    if (Engine::Collider* collider = _collider.Get()) {
        collider->SetEnabled(visual || marker);
    }
}

} // namespace Corvane::Rampart::Core::Constructor
