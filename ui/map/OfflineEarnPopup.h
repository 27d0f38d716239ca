#pragma once
// `OfflineEarnPopup`: opened at a level's start when the map earned while the player
// was away (the level's OfflineEarnPopupListener). It shows the collected money and gems
// and what an advertisement makes of them (OfflineEarnMultiplier times); "Take" flies the
// collected income into the counters, the advertisement's success flies the multiplied
// income; either claims it from the map and closes. A cancelled or unavailable
// advertisement only gives the buttons back: the income stays for a later claim.

#include "engine/objects/Ref.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Corvane::Rampart::Core::ProgressionMap {
class MapProgressionManager;
}

namespace Rampart::UI::Map {

class OfflineEarnPopup final : public Popups::Popup {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _earnMoneyText;
    Engine::Ref<Engine::Text> _earnGemsText;
    Engine::Ref<Engine::Text> _earnMoneyRewardText;
    Engine::Ref<Engine::Text> _earnGemsRewardText;
    Engine::Ref<Engine::Button> _takeNormalButton;
    Engine::Ref<Engine::Button> _rewardButton;

    void UpdateView();
    void OnTakeNormal();
    void RewardButton();
    void ClaimReward();

    std::string TypeName() const override { return "OfflineEarnPopup"; }

protected:
    void OnAwake() override;
    // Reports the advertisement offer, takes the map and its multiplier, shows them.
    void OnStart() override;

private:
    Corvane::Rampart::Core::ProgressionMap::MapProgressionManager* Manager() const;
    void SetButtonsInteractable(bool interactable);

    Engine::Ref<Corvane::Rampart::Core::ProgressionMap::MapProgressionManager> _manager;
    int _multiplier = 1;
    bool _claimed = false;
};

} // namespace Rampart::UI::Map
