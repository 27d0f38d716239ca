/*
 * Reports an offer through AdsManager and reopens it when a reward of the same type is granted.
 */
#include "app/analytics/AdOfferChecker.h"

#include "engine/log/Contract.h"

namespace Rampart::App::Analytics {

void AdOfferChecker::Init() {
    if (!IsActiveAndEnabled()) {
        Engine::ContractFailed("{}: armed while disabled; arm it once its interface shows", TypeName());
        return;
    }
    Disarm();
    _isShowed = false;
    // Set before Arm, whose first look may already send.
    _armed = true;
    _rewardShowed =
        Ads::AdsManager::AddRewardShowed([this](Ads::AdRewardType type) { OnRewardShowed(type); });
    Arm();
}

void AdOfferChecker::Send() {
    Ads::AdsManager::RaiseAdOffer(_offer);
    _isShowed = true;
}

void AdOfferChecker::Disarm() {
    _armed = false;
    _rewardShowed.Invoke();
    StopListening();
}

void AdOfferChecker::OnRewardShowed(Ads::AdRewardType type) {
    if (type != _offer) {
        return;
    }
    // Cleared before LookAgain, so a subclass that checks IsShowed there can send again.
    _isShowed = false;
    LookAgain();
}

} // namespace Rampart::App::Analytics
