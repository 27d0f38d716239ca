#pragma once
// `BuyPlaceAdOfferChecker`: the rewarded offer of a grid zone (Reward_BuyPlace). From
// level value 2 on, the first time a shown zone button (one of `_unlockTilesButtons`)
// refreshes while its zone cannot be paid, the offer is reported; after its reward has
// been watched every button is looked at again. Armed and disarmed as AdOfferChecker.h
// tells.

#include "app/analytics/AdOfferChecker.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Rampart::UI::Constructor {
class UnlockTilesButton;
}

namespace Rampart::App::Analytics {

class BuyPlaceAdOfferChecker final : public AdOfferChecker {
public:
    // Set in the editor: the grid-side unlock buttons.
    std::vector<Engine::Ref<UI::Constructor::UnlockTilesButton>> _unlockTilesButtons;

    BuyPlaceAdOfferChecker() : AdOfferChecker(Ads::AdRewardType::Reward_BuyPlace) {}
    ~BuyPlaceAdOfferChecker() override { Disarm(); }

    std::string TypeName() const override { return "BuyPlaceAdOfferChecker"; }

private:
    // Listens to every button's refresh; looks at none yet.
    void Arm() override;
    void LookAgain() override;
    void StopListening() override;
    void OnViewChanged(const UI::Constructor::UnlockTilesButton& button);

    // The buttons listened to since Init, whatever the list holds by now.
    struct Listened {
        Engine::Ref<UI::Constructor::UnlockTilesButton> Button;
        int Subscription = 0;
    };
    std::vector<Listened> _listened;
};

} // namespace Rampart::App::Analytics
