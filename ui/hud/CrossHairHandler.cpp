/*
 * Keeps a screen-space ring over a shooting point in the world and switches its looks with the
 * point's mode. Init stores the point and subscribes to its mode changes, which go to
 * UpdateVisual; LateUpdate polls position and reload progress each frame. The stored subscription
 * number ties the two together, with 0 meaning none.
 */
#include "ui/hud/CrossHairHandler.h"

#include "battle/tower/BattleFieldConfig.h"
#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/ShowLook.h"

namespace Rampart::UI::Hud {

void CrossHairHandler::Init(Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase& shootingPoint) {
    // Must run before _shootingPoint is replaced, as Unsubscribe reaches the old point through it.
    Unsubscribe();
    _battleFieldConfig = &Battle::Tower::BattleFieldConfig::Instance();
    _camera = Engine::Camera::Main();
    _shootingPoint = Engine::Ref<Corvane::Rampart::Core::Fighting::ShootingTarget::ShootingPointBase>(shootingPoint);
    // The callback holds a Ref instead of `this`, so a mode change after the handler is gone does
    // nothing.
    const Engine::Ref<CrossHairHandler> self(*this);
    _modeSubscription = shootingPoint.ModeChanged.Subscribe([self](Mode mode) {
        if (CrossHairHandler* handler = self.Get()) {
            handler->UpdateVisual(mode);
        }
    });
    // The subscription reports only changes, so the current mode is applied once by hand.
    UpdateVisual(shootingPoint.CurrentMode());
}

void CrossHairHandler::UpdateVisual(Mode mode) {
    switch (mode) {
    case Mode::Shoot:
        ShowLook(_reloadGO, false);
        ShowLook(_shootGO, true);
        return;
    case Mode::Reload:
        ShowLook(_reloadGO, true);
        ShowLook(_shootGO, false);
        return;
    case Mode::None:
        break;
    }
    const bool dragged = _battleFieldConfig != nullptr &&
                         _battleFieldConfig->ShootingType == Battle::Tower::BattleFieldConfig::ShootingTypeEnum::Drag;
    ShowLook(_reloadGO, dragged);
    ShowLook(_shootGO, false);
}

void CrossHairHandler::LateUpdate() {
    const auto* point = _shootingPoint.Get();
    if (point == nullptr) {
        return;
    }
    // Looks the main camera up again when there was none at Init or the earlier one is gone.
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    const Engine::Camera* camera = _camera.Get();
    const Engine::Canvas* canvas = _canvas.Get();
    Engine::RectTransform* follower = _followerTr.Get();
    if (camera != nullptr && canvas != nullptr && follower != nullptr && canvas->ScaleFactor() > 0.0f) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(point->Position());
        const float scale = canvas->ScaleFactor();
        // Screen pixels become canvas units: at a scale of 1.5, x = 540 gives 360. The check above
        // keeps the divisor above zero.
        follower->SetAnchoredPosition({screen.x / scale, screen.y / scale});
    }
    if (point->CurrentMode() != Mode::Shoot) {
        if (Engine::Image* fill = _reloadFillImage.Get()) {
            fill->SetFillAmount(point->ReloadProgress());
        }
    }
}

void CrossHairHandler::OnDestroy() {
    Unsubscribe();
}

void CrossHairHandler::Unsubscribe() {
    if (auto* point = _shootingPoint.Get(); point != nullptr && _modeSubscription != 0) {
        point->ModeChanged.Unsubscribe(_modeSubscription);
    }
    _modeSubscription = 0;
}

} // namespace Rampart::UI::Hud
