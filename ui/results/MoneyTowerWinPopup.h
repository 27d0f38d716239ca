#pragma once
// `MoneyTowerWinPopup`: the win popup of a money-tower fight (catalogue entry
// "MoneyTowerWinPopup"), opened without a bundle: it pays what the fight collected in
// the in-fight currencies (CurrencyConfig::InGameCurrencies) into the saved currencies
// of the same types, for free or multiplied by BattleFieldConfig's
// MltForMoneyTowerAdsReward after a rewarded advertisement, and puts the loot boxes shot
// down into the slots when it opens. A fight that collected nothing offers only the
// continue button, which moves on at once. Paying or leaving sets the in-fight
// currencies back to 0, and its destruction saves everything; see CurrencyClaimPopup.h
// for how it pays once.

#include "engine/objects/Ref.h"
#include "ui/results/CurrencyClaimPopup.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Rampart::UI::Results {

class MoneyTowerWinPopup final : public CurrencyClaimPopup {
public:
    // Set in the editor.
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Text> _freeMoneyAmountText;
    Engine::Ref<Engine::Text> _freeGemsAmountText;
    Engine::Ref<Engine::Text> _adsMoneyAmountText;
    Engine::Ref<Engine::Text> _adsGemsAmountText;

    // Reads the collected amounts, receives the loot boxes, fills the view and offers
    // the claim (with loot) or the continue button (without).
    void Initialize() override;
    // One entry per in-fight currency, in list order: its count, and the count of the
    // saved currency of its type now.
    void InitRewards();
    void UpdateView();

    bool HasLoot() const { return _hasLoot; }
    // The boxes shot down in the fight, added to the slots at Initialize.
    int LootBoxes() const { return _lootBoxes; }

    void OnDestroy() override;

    std::string TypeName() const override { return "MoneyTowerWinPopup"; }

protected:
    // The claim buttons and the continue button.
    void OnAwake() override;

    App::Ads::AdRewardType AdReward() const override { return App::Ads::AdRewardType::Rwd_DoubleMoneyEnemy; }
    int AdsMultiplier() const override;
    Engine::Ref<Engine::Text> AmountField(const CurrencyRewardData& entry, bool afterAd) const override;
    // The in-fight currencies back to 0, then the win chain.
    void OnEarnedReward() override;

private:
    bool _initialized = false;
    bool _hasLoot = false;
    int _lootBoxes = 0;
};

} // namespace Rampart::UI::Results
