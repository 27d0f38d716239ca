#pragma once
// `OpenLootBoxAdOfferChecker`: tells the publisher that the rewarded offer of opening a
// loot box at once is on screen: when it is armed or a watched reward re-arms it while
// a box waits for its open date, or when the loot-box manager has opened its
// received-box popup. Reported once (Reward_OpenLootbox) until that reward has been
// watched. Unarmed until `Init`, which the build stage's interface calls as it is set
// up; disarmed when the component is disabled. The manager is the game context's, and
// may die before the checker does.

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::LootBox {
class LootBoxManager;
}

namespace Rampart::App::Analytics {

class OpenLootBoxAdOfferChecker final : public Engine::Behaviour {
public:
    // Arms the checker afresh (an armed one drops its listeners first), then checks.
    // Without a loot-box manager only the watched rewards are heard, and no box ever
    // waits. Refused (logged) while the component is not active and enabled.
    void Init();
    bool IsArmed() const { return _armed; }

    void OnDisable() override { Disarm(); }
    // Also here: a component whose object never woke hears no OnDisable.
    ~OpenLootBoxAdOfferChecker() override { Disarm(); }

    std::string TypeName() const override { return "OpenLootBoxAdOfferChecker"; }

private:
    void Check();
    void OnPopupOpened();
    void OnRewardShowed(Ads::AdRewardType type);
    void Send();
    void Disarm();

    bool _isShowed = false;
    bool _armed = false;
    Engine::Ref<Corvane::Rampart::Core::LootBox::LootBoxManager> _lootBoxManager;
    int _popupSubscription = 0;
    Ads::AdsManager::Subscription _rewardShowed;
};

} // namespace Rampart::App::Analytics
