#pragma once
// `UpgradePopup`: the permanent upgrades of the build stage, opened by the upgrade
// button with the current level's upgrade manager. It shows one button per slot (the
// price of the next level, the bonus, whether it can be bought) and follows the gems
// while it lives, so a button turns active the moment the gems cover its price. It
// also offers gems for a rewarded advertisement (Rwd_Get2ndCurrency): `_gemsMultiplier`
// × the prices of all next levels, rounded to the nearest integer (a half to the even
// neighbour); granted, they fly from the amount into the gems counter.
//
// One advertisement at a time: a tap while one is pending does nothing, and one granted
// after the popup is gone gives nothing. A manager that dies first (its level went)
// leaves the popup showing its last state with nothing to buy.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Ref.h"
#include "ui/popups/Popup.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Rampart::Battle::Upgrades {
class UpgradeManager;
}

namespace Rampart::UI::Upgrades {

class UpgradeButton;

class UpgradePopup final : public Popups::Popup {
public:
    // Set in the editor: one button per slot in slot order (extra slots are not shown).
    std::vector<Engine::Ref<UpgradeButton>> _buttons;
    Engine::Ref<Engine::Text> _gemsAmountField;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Button> _closeButton;
    float _gemsMultiplier = 0.5f;

    // Follows the manager's gems and refreshes, then shows its items. A second call
    // leaves the first manager.
    void Init(Battle::Upgrades::UpgradeManager& upgradeManager);
    // The amount the advertisement gives, recomputed and shown.
    void UpdateView();
    void ClaimMoreGems();
    // The granted gems credited and flown into their counter.
    void OnClaimReward();

    int GemsClaim() const { return _gemsClaim; }
    bool IsAdPending() const { return _adPending; }

    void OnDestroy() override;
    // Also here: a popup whose object never woke hears no OnDestroy.
    ~UpgradePopup() override;

    std::string TypeName() const override { return "UpgradePopup"; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    // Every button from the manager's items; buttons beyond them are hidden.
    void ShowButtons();
    void Unsubscribe();

    Engine::Ref<Battle::Upgrades::UpgradeManager> _upgradeManager;
    int _dataSubscription = 0;
    int _gemsClaim = 0;
    bool _adPending = false;
    bool _missingButtonsReported = false;
};

} // namespace Rampart::UI::Upgrades
