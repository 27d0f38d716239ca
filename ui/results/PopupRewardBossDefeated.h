#pragma once
// `PopupRewardBossDefeated`: the boss-reward popup (catalogue entry
// "PopupRewardBossDefeated"), which the win popup's chain opens with the fight's bundle
// when that bundle has a boss part. It pays the boss money: for free, or multiplied by
// BattleFieldConfig's MltForBossDefeatedAdsReward after a rewarded advertisement; its
// claim buttons appear after the delayed showing. The money's arrival continues the win
// chain (the unlocking popup or the next level); see CurrencyClaimPopup.h for how it
// pays once.

#include "ui/results/CurrencyClaimPopup.h"

namespace Engine {
class Text;
}

namespace Rampart::UI::Results {

class PopupRewardBossDefeated final : public CurrencyClaimPopup,
                                      public Popups::IInitializedPopup<CompositeCurrencyData> {
public:
    // Set in the editor.
    Engine::Ref<Engine::Text> _freeRewardAmountText;
    Engine::Ref<Engine::Text> _adsRewardAmountText;

    // One Money entry from the start, so that RewardAmount is always there.
    PopupRewardBossDefeated() { _rewardCurrency.resize(1); }

    using WinPopup::Initialize;
    // Takes the bundle's boss amount (0 without a boss part) and the Money count now,
    // shows the free and the advertised amounts and starts the delayed showing.
    void Initialize(const CompositeCurrencyData& data) override;

    // The boss money: what the claim credits and the count when the popup opened.
    const CurrencyRewardData& RewardAmount() const { return _rewardCurrency.front(); }

    std::string TypeName() const override { return "PopupRewardBossDefeated"; }

protected:
    App::Ads::AdRewardType AdReward() const override { return App::Ads::AdRewardType::Reward_BossDefeated; }
    int AdsMultiplier() const override;
    Engine::Ref<Engine::Text> AmountField(const CurrencyRewardData& entry, bool afterAd) const override;
    // The advertised money starts at the advertisement button.
    Engine::Vector3 FlyStart(bool afterAd) const override;
};

} // namespace Rampart::UI::Results
