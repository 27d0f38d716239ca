/*
 * Places a button beside a side of the tower grid and unlocks a zone there, either for currency or
 * for an advertisement. InitShop finds the unlocker and the tower, then Init subscribes to the
 * currency and the unlocker; these events and the tower's changes all end in UpdateView, which
 * sets visibility, active state and price. LateUpdate separately keeps the button at its world
 * position. OnClick only asks the unlocker to buy, and the resulting events refresh the view.
 */
#include "ui/constructor/UnlockTilesButton.h"

#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/GridTilesUnlocker.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "engine/camera/Camera.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/currency/Currency.h"

#include <utility>

namespace Rampart::UI::Constructor {

using Corvane::Rampart::Core::Constructor::GridTilesUnlocker;
using Corvane::Rampart::Core::Constructor::TowerConstructor;

void UnlockTilesButton::Start() {
    // LateUpdate leaves the position alone until this reference is set.
    _rectTransform = GetSceneObject().GetComponent<Engine::RectTransform>();
    if (!_listening) {
        _listening = true;
        ClickAddListener([this] { OnClick(); });
    }
}

void UnlockTilesButton::InitShop(
    const Battle::Constructor::ConstructorShopConfig&,
    Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) {
    auto* constructor = dynamic_cast<TowerConstructor*>(shopController.Handler());
    GridTilesUnlocker* unlocker = constructor != nullptr ? constructor->_gridTilesUnlocker.Get() : nullptr;
    if (unlocker == nullptr) {
        GetSceneObject().SetActive(false);
        return;
    }
    // The tower's subscription is released here because Init replaces only those of the currency
    // and the unlocker; it must happen before _tower is overwritten.
    if (_towerSubscription != 0) {
        if (Battle::Tower::Tower* tower = _tower.Get()) {
            tower->TowerChanged.Unsubscribe(_towerSubscription);
        }
        _towerSubscription = 0;
    }
    _tower = constructor->_tower;
    if (Battle::Tower::Tower* tower = _tower.Get()) {
        _towerSubscription = tower->TowerChanged.Subscribe([this] {
            // The unlocker is looked up again at each event, so the callback holds no pointer that
            // could outlive it.
            if (const GridTilesUnlocker* zones = _gridTilesUnlocker.Get()) {
                SetIsHide(zones->BlockUnlocking());
            }
        });
    }
    // The zone buttons go off together while a module is dragged.
    if (Engine::Transform* parent = GetSceneObject().GetTransform().Parent()) {
        unlocker->_buttonsParent = parent->GetSceneObject();
    }
    // Set before Init, whose closing UpdateView already reads it.
    _isHide = unlocker->BlockUnlocking();
    Init(Battle::Tower::ConstructorConfig::Instance().GridUnlockerSettings.Currency, *unlocker);
}

void UnlockTilesButton::Init(
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> currency,
    GridTilesUnlocker& gridTilesUnlocker) {
    // Old subscriptions go first, while _currency and _gridTilesUnlocker still refer to the
    // objects that issued the ids.
    if (_currency != nullptr) {
        _currency->CountChanged.Unsubscribe(_currencySubscription);
    }
    if (GridTilesUnlocker* old = _gridTilesUnlocker.Get()) {
        old->TilesUnlocked.Unsubscribe(_unlockedSubscription);
    }
    _currency = std::move(currency);
    _gridTilesUnlocker = gridTilesUnlocker;
    _unlockedSubscription = gridTilesUnlocker.TilesUnlocked.Subscribe([this] { UpdateView(); });
    if (_currency != nullptr) {
        _currencySubscription = _currency->CountChanged.Subscribe([this](int) { UpdateView(); });
    }
    UpdateView();
}

void UnlockTilesButton::SetIsHide(bool hide) {
    _isHide = hide;
    UpdateView();
}

void UnlockTilesButton::UpdateView() {
    const GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get();
    if (unlocker == nullptr) {
        return;
    }
    const bool canGrow = unlocker->CanUnlockZone(_gridSide);
    // _isHide affects only the paid button: when the zone can grow and _isHide is true, the paid
    // button disappears and the advertisement one stays.
    IsShowing = IsForAds ? canGrow : canGrow && !_isHide;
    GetSceneObject().SetActive(IsShowing);
    if (IsShowing) {
        SetIsActive(unlocker->CanBuyZone());
        if (!IsForAds) {
            const std::string price = std::to_string(unlocker->GetPriceForZone());
            // The price goes to both labels, and either may be empty.
            for (const Engine::Ref<Engine::Text>& label : {_priceText, _priceTextBlocked}) {
                if (Engine::Text* text = label.Get()) {
                    text->SetText(price);
                }
            }
        }
    }
    // Raised for a hidden button too, so listeners also learn that IsShowing became false.
    ViewChanged.Raise(*this);
}

void UnlockTilesButton::LateUpdate() {
    const GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get();
    Engine::RectTransform* rect = _rectTransform.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Canvas* canvas = _canvas.Get();
    if (unlocker == nullptr || rect == nullptr || camera == nullptr || canvas == nullptr) {
        return;
    }
    // Recomputed on each call, so the button keeps to its grid side when the camera moves or the
    // canvas scale changes.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(unlocker->GetPosition(_gridSide) + _offset);
    const float scale = canvas->ScaleFactor();
    // Screen pixels are divided by the canvas scale to get canvas units: at scale 1.5, the point
    // (960, 540) becomes (640, 360). The test avoids a division by zero.
    if (scale > 0.0f) {
        rect->SetAnchoredPosition({screen.x / scale, screen.y / scale});
    }
}

void UnlockTilesButton::OnClick() {
    GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get();
    if (unlocker == nullptr) {
        return;
    }
    if (IsForAds) {
        unlocker->BuyZoneAds(_gridSide);
    } else {
        unlocker->BuyZone(_gridSide);
    }
}

// Releases all three subscriptions, the tower's included, because their callbacks capture a raw
// this and must not run once the button is gone.
void UnlockTilesButton::Unsubscribe() {
    if (_currency != nullptr) {
        _currency->CountChanged.Unsubscribe(_currencySubscription);
    }
    if (GridTilesUnlocker* unlocker = _gridTilesUnlocker.Get()) {
        unlocker->TilesUnlocked.Unsubscribe(_unlockedSubscription);
    }
    if (Battle::Tower::Tower* tower = _tower.Get()) {
        tower->TowerChanged.Unsubscribe(_towerSubscription);
    }
    _currencySubscription = _unlockedSubscription = _towerSubscription = 0;
}

void UnlockTilesButton::OnDestroy() {
    Unsubscribe();
}

UnlockTilesButton::~UnlockTilesButton() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
