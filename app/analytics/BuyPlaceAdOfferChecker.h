#pragma once
// `BuyPlaceAdOfferChecker`: tells the publisher that the rewarded offer of a grid zone
// is on screen. From level value 2 on, the first time a shown zone button (one of
// `_unlockTilesButtons`) refreshes while the zone is not affordable, the offer of
// Reward_BuyPlace is reported, once, until that reward has been watched: then every
// button is looked at again. Unarmed until `Init`, which the build stage's interface
// calls as it is set up; disarmed when the component is disabled.

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Rampart::UI::Constructor {
class UnlockTilesButton;
}

namespace Rampart::App::Analytics {

class BuyPlaceAdOfferChecker final : public Engine::Behaviour {
public:
    // Set in the editor: the grid-side unlock buttons.
    std::vector<Engine::Ref<UI::Constructor::UnlockTilesButton>> _unlockTilesButtons;

    // Arms the checker afresh (an armed one drops its listeners first): nothing is
    // reported yet, it listens to the watched rewards and to every button's refresh.
    // Refused (logged) while the component is not active and enabled.
    void Init();
    bool IsArmed() const { return _armed; }

    void OnDisable() override { Disarm(); }
    // Also here: a component whose object never woke hears no OnDisable.
    ~BuyPlaceAdOfferChecker() override { Disarm(); }

    std::string TypeName() const override { return "BuyPlaceAdOfferChecker"; }

private:
    void OnViewChanged(const UI::Constructor::UnlockTilesButton& button);
    void OnRewardShowed(Ads::AdRewardType type);
    void Disarm();

    bool _isShowed = false;
    bool _armed = false;
    Ads::AdsManager::Subscription _rewardShowed;
    // The buttons listened to since Init, whatever the list holds by now.
    struct Listened {
        Engine::Ref<UI::Constructor::UnlockTilesButton> Button;
        int Subscription = 0;
    };
    std::vector<Listened> _listened;
};

} // namespace Rampart::App::Analytics
