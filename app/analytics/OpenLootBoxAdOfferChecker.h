#pragma once
// `OpenLootBoxAdOfferChecker`: the rewarded offer of opening a loot box at once
// (Reward_OpenLootbox), reported when the checker is armed or its reward watched while
// a box waits for its open date, or when the loot-box manager has opened its
// received-box popup. The manager is the game context's at Init and may die before the
// checker does. Armed and disarmed as AdOfferChecker.h tells.

#include "app/analytics/AdOfferChecker.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Corvane::Rampart::Core::LootBox {
class LootBoxManager;
}

namespace Rampart::App::Analytics {

class OpenLootBoxAdOfferChecker final : public AdOfferChecker {
public:
    OpenLootBoxAdOfferChecker() : AdOfferChecker(Ads::AdRewardType::Reward_OpenLootbox) {}
    ~OpenLootBoxAdOfferChecker() override { Disarm(); }

    std::string TypeName() const override { return "OpenLootBoxAdOfferChecker"; }

private:
    // Takes the manager and listens to its popup, then looks. Without a manager no box
    // ever waits.
    void Arm() override;
    void LookAgain() override { Check(); }
    void StopListening() override;
    void Check();
    void OnPopupOpened();

    Engine::Ref<Corvane::Rampart::Core::LootBox::LootBoxManager> _lootBoxManager;
    int _popupSubscription = 0;
};

} // namespace Rampart::App::Analytics
