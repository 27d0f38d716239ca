/*
 * Offers the restoration of lost tower blocks in return for a rewarded advertisement. InitShop
 * takes the tower constructor from the shop and Init subscribes to its offer and to its tower;
 * both events lead to UpdateView, which shows or hides the whole object. A click runs
 * RestoreBlocks, and the restoration itself waits for the advertisement's success callback.
 */
#include "ui/constructor/TowerPartsRestoreButton.h"

#include "app/ads/AdsManager.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/tower/Tower.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"

namespace Rampart::UI::Constructor {

using Corvane::Rampart::Core::Constructor::TowerConstructor;

void TowerPartsRestoreButton::Awake() {
    if (Engine::Button* button = _button.Get()) {
        button->OnClick.AddListener([this] { RestoreBlocks(); });
    }
}

void TowerPartsRestoreButton::InitShop(
    const Battle::Constructor::ConstructorShopConfig&,
    Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) {
    // A handler of another type makes the cast yield null; the reference is then empty and Init
    // ends by hiding the button.
    _towerConstructor =
        Engine::Ref<TowerConstructor>(dynamic_cast<TowerConstructor*>(shopController.Handler()));
    Init();
}

void TowerPartsRestoreButton::Init() {
    Unsubscribe();
    if (TowerConstructor* constructor = _towerConstructor.Get()) {
        // The followed constructor and tower are kept apart from _towerConstructor, which InitShop
        // overwrites before Init unsubscribes from the old ones.
        _followed = _towerConstructor;
        _allowSubscription = constructor->AllowRestoreBlockChanged.Subscribe([this] { UpdateView(); });
        if (Battle::Tower::Tower* tower = constructor->_tower.Get()) {
            _followedTower = constructor->_tower;
            _towerSubscription = tower->TowerChanged.Subscribe([this] { UpdateView(); });
        }
    }
    UpdateView();
}

void TowerPartsRestoreButton::UpdateView() {
    const TowerConstructor* constructor = _towerConstructor.Get();
    const bool show = constructor != nullptr && constructor->CanRestoreBlocks();
    // Read before SetActive, so that the offer is reported only on the change from hidden to
    // shown: two tower changes while the button stays visible add no report.
    const bool wasShown = GetSceneObject().ActiveSelf();
    GetSceneObject().SetActive(show);
    if (show && !wasShown) {
        App::Ads::AdsManager::RaiseAdOffer(App::Ads::AdRewardType::Reward_RestoreTower);
    }
}

void TowerPartsRestoreButton::RestoreBlocks() {
    // The callback may run after the button is destroyed, so it captures a Ref and checks it
    // instead of holding a raw this.
    const Engine::Ref<TowerPartsRestoreButton> self(*this);
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Reward_RestoreTower;
    request.OnSuccess = [self] {
        TowerPartsRestoreButton* button = self.Get();
        if (button == nullptr) {
            return;
        }
        if (TowerConstructor* constructor = button->_towerConstructor.Get()) {
            constructor->RestoreTowerBeforeFight();
        }
        button->GetSceneObject().SetActive(false);
    };
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void TowerPartsRestoreButton::Unsubscribe() {
    if (TowerConstructor* constructor = _followed.Get()) {
        constructor->AllowRestoreBlockChanged.Unsubscribe(_allowSubscription);
    }
    if (Battle::Tower::Tower* tower = _followedTower.Get()) {
        tower->TowerChanged.Unsubscribe(_towerSubscription);
    }
    _followed.Reset();
    _followedTower.Reset();
    _allowSubscription = _towerSubscription = 0;
}

void TowerPartsRestoreButton::OnDestroy() {
    Unsubscribe();
}

TowerPartsRestoreButton::~TowerPartsRestoreButton() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
