#pragma once
// `CurrencyClaimPopup`: what the boss-reward popup and the money-tower popup share, a
// win popup that pays a list of currency amounts (`_rewardCurrency`, filled by the popup
// when it is initialised): for free, or multiplied after a rewarded advertisement, each
// amount above 0 flying into its counter; the first arrival continues the win chain
// (`OnEarnedReward`, WinPopup::ShowNextPopUp). Neither keeps the fight's bundle, so the
// chain never opens the boss-reward popup again.
//
// Paid once, whatever happens: the hub credits a gain whole when it starts
// (CurrenciesManager.h), so nothing is corrected afterwards. A second tap, a tap while an
// advertisement is pending and an advertisement granted after the popup is gone do
// nothing; the buttons stay off while the advertisement is pending and come back when
// it is cancelled or none is available. Destroyed before any claim (its exit wait, the
// scene unloaded), it credits the free amounts then. An amount of 0 or less is never
// paid or taken, and a multiplied amount stops at the int limit.

#include "app/ads/AdRewardType.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "meta/currency/CurrencyRewardData.h"
#include "ui/results/WinPopup.h"

#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Rampart::Battle::Tower {
class BattleFieldConfig;
}

namespace Rampart::UI::Results {

class ShowingWithDelay;

class CurrencyClaimPopup : public WinPopup {
public:
    using CurrencyRewardData = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData;

    // Set in the editor.
    Engine::Ref<Engine::Button> _claimFreeButton;
    Engine::Ref<Engine::Button> _claimAdsButton;
    // Reveals the claim buttons some game seconds after the popup opens.
    Engine::Ref<ShowingWithDelay> _showingWithDelay;
    // Null: the BattleFieldConfig asset.
    const Battle::Tower::BattleFieldConfig* _config = nullptr;

    const Battle::Tower::BattleFieldConfig& Config() const;

    void ClaimRewardFree();
    void ClaimRewardAds();
    // Sets the free and the advertisement buttons interactable together.
    void ButtonsSetState(bool isInteractable);

    // What the popup pays, per currency: the amount (multiplied once an advertisement
    // was granted) and the count when it opened.
    const std::vector<CurrencyRewardData>& RewardCurrency() const { return _rewardCurrency; }
    bool IsClaimed() const { return _claimedReward; }
    bool IsAdPending() const { return _adPending; }

    void OnDestroy() override;

protected:
    // Binds the buttons.
    void OnAwake() override;
    // Reports the advertisement offer.
    void OnStart() override;

    virtual App::Ads::AdRewardType AdReward() const = 0;
    virtual int AdsMultiplier() const = 0;
    // The text that counts down `entry` as it flies in; empty for none.
    virtual Engine::Ref<Engine::Text> AmountField(const CurrencyRewardData& entry, bool afterAd) const = 0;
    // Where the amounts start flying; the free button by default.
    virtual Engine::Vector3 FlyStart(bool afterAd) const;
    // The first amount has arrived (or there was nothing to fly): the win chain goes on.
    virtual void OnEarnedReward();

    // The granted advertisement: every amount multiplied, then the same claim.
    void OnRewardEnded();
    // Reveals the claim buttons through `_showingWithDelay`, logged when there is none.
    void ShowButtonsWithDelay();
    // `amount` × `multiplier`, held to the int range.
    static int Multiplied(int amount, int multiplier);

    std::vector<CurrencyRewardData> _rewardCurrency;

private:
    bool CanClaim() const { return !_claimedReward && !_adPending; }
    void Claim(bool afterAd);

    bool _claimedReward = false;
    bool _adPending = false;
};

} // namespace Rampart::UI::Results
