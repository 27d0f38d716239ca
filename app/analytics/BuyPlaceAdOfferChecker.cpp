#include "app/analytics/BuyPlaceAdOfferChecker.h"

#include "app/analytics/AnalyticsProvider.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "ui/constructor/UnlockTilesButton.h"

namespace Rampart::App::Analytics {

using Ads::AdRewardType;
using UI::Constructor::UnlockTilesButton;

void BuyPlaceAdOfferChecker::Init() {
    if (!IsActiveAndEnabled()) {
        Engine::ContractFailed(
            "BuyPlaceAdOfferChecker: armed while disabled; arm it once its interface shows");
        return;
    }
    Disarm();
    _isShowed = false;
    _armed = true;
    _rewardShowed = Ads::AdsManager::AddRewardShowed([this](AdRewardType type) { OnRewardShowed(type); });
    for (const Engine::Ref<UnlockTilesButton>& button : _unlockTilesButtons) {
        if (UnlockTilesButton* live = button.Get()) {
            const int id =
                live->ViewChanged.Subscribe([this](UnlockTilesButton& changed) { OnViewChanged(changed); });
            _listened.push_back({button, id});
        }
    }
}

void BuyPlaceAdOfferChecker::OnViewChanged(const UnlockTilesButton& button) {
    // An affordable zone needs no advertisement, and a hidden one offers nothing.
    if (_isShowed || AnalyticsProvider::LevelValue() <= 1 || !button.GetSceneObject().ActiveInHierarchy() ||
        button.IsActive()) {
        return;
    }
    Ads::AdsManager::RaiseAdOffer(AdRewardType::Reward_BuyPlace);
    _isShowed = true;
}

void BuyPlaceAdOfferChecker::OnRewardShowed(AdRewardType type) {
    if (type != AdRewardType::Reward_BuyPlace) {
        return;
    }
    _isShowed = false;
    for (const Engine::Ref<UnlockTilesButton>& button : _unlockTilesButtons) {
        if (const UnlockTilesButton* live = button.Get()) {
            OnViewChanged(*live);
        }
    }
}

void BuyPlaceAdOfferChecker::Disarm() {
    _armed = false;
    _rewardShowed.Invoke();
    for (const Listened& listened : _listened) {
        if (UnlockTilesButton* button = listened.Button.Get()) {
            button->ViewChanged.Unsubscribe(listened.Subscription);
        }
    }
    _listened.clear();
}

} // namespace Rampart::App::Analytics
