#pragma once
// `AdOfferChecker`: what both rewarded-offer checkers share (BuyPlaceAdOfferChecker,
// OpenLootBoxAdOfferChecker). Unarmed until `Init`, which the build stage's interface
// calls as it is set up; armed, it hears the watched rewards and, through the subclass,
// what may put its offer on screen. The offer is reported to the publisher once
// (`Send`) until a reward of its type has been watched; then the subclass looks again.
// Disabling the component disarms it.

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::App::Analytics {

class AdOfferChecker : public Engine::Behaviour {
public:
    // Arms the checker afresh (an armed one drops its listeners first) with nothing
    // reported yet. Refused (logged) while the component is not active and enabled.
    void Init();
    bool IsArmed() const { return _armed; }

    void OnDisable() override { Disarm(); }

protected:
    explicit AdOfferChecker(Ads::AdRewardType offer) : _offer(offer) {}

    bool IsShowed() const { return _isShowed; }
    // Reports the offer; no more until its reward has been watched.
    void Send();
    // Drops every listener. A subclass calls it from its destructor too (a component
    // whose object never woke hears no OnDisable), while its own listeners still exist.
    void Disarm();

    // Right after Init's own listener: the subclass's listeners, and a first look.
    virtual void Arm() = 0;
    // The offer's reward was watched: the subclass looks again.
    virtual void LookAgain() = 0;
    // Drops the subclass's listeners; nothing when there are none.
    virtual void StopListening() = 0;

private:
    void OnRewardShowed(Ads::AdRewardType type);

    Ads::AdRewardType _offer;
    bool _isShowed = false;
    bool _armed = false;
    Ads::AdsManager::Subscription _rewardShowed;
};

} // namespace Rampart::App::Analytics
