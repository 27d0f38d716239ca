#pragma once
// `RewardClaimSummary`: the reward part of the result popups. Initialised with the
// fight's bundle it scales the money by the tower's win buff, shows the free amount,
// the advertised amount (the configured multiplier, BattleFieldConfig's
// MultiplierForAdsReward) and one row per source of the reward, and reports the
// advertisement offer. A claim pays the bundle once: the free button pays its money, the
// advertisement button pays the multiplied money after a granted advertisement, and
// either pays the gems beside it. The money flies into the head-up counter;
// `RewardClaimed` is raised when it has arrived.
//
// Paid once, whatever happens: the hub credits a gain whole when it starts
// (CurrenciesManager.h), so a flight cut short loses nothing and the summary never
// corrects the count afterwards; destroyed before any claim (its popup left on its own),
// it credits the free money and the gems then. A second tap, a tap while an
// advertisement is pending and an advertisement granted after the summary is gone do
// nothing. The buttons stay off while an advertisement is pending and come back when
// it is cancelled or none is available.

#include "app/ads/AdRewardType.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiEvent.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "meta/currency/CurrencyRewardData.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine
namespace Rampart::Battle::Buffs {
class TowerBuffManager;
}
namespace Rampart::Battle::Tower {
class BattleFieldConfig;
}

namespace Rampart::UI::Results {

class RewardItemView;

class RewardClaimSummary final : public Engine::Behaviour {
public:
    using CompositeCurrencyData = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
    using CurrencyRewardData = Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRewardData;

    // Set in the editor.
    Engine::Ref<Engine::Button> _claimFreeButton;
    Engine::Ref<Engine::Button> _claimAdsButton;
    Engine::Ref<Engine::Text> _freeRewardAmountText;
    Engine::Ref<Engine::Text> _adsRewardAmountText;
    Engine::Ref<Engine::Text> _gemsAmountText;
    std::vector<Engine::Ref<RewardItemView>> _rewardItemView;
    // Null: the BattleFieldConfig asset.
    const Battle::Tower::BattleFieldConfig* _config = nullptr;
    // Empty: the current level's tower buffs (Level::Instance()).
    Engine::Ref<Battle::Buffs::TowerBuffManager> _towerBuffManager;

    // The claimed money has arrived at its counter.
    Engine::UiEvent<> RewardClaimed;

    const Battle::Tower::BattleFieldConfig& Config() const;

    // Scales the bundle by the win buff, puts a win's loot boxes into the slots, fills the
    // view and reports the offer. `receiveLootBox`: a win, whose boxes shot down in the
    // fight go to the slots (LootBoxManager::AddLootBox once per box) and show in the
    // loot-box row.
    void Init(const CompositeCurrencyData& reward, bool receiveLootBox);
    // The advertised amount goes into `text` instead, and the advertised money flies from
    // between the two buttons. Call before Init.
    void SetCustomRewardText(Engine::Ref<Engine::Text> text);

    void ClaimRewardFree();
    void ClaimRewardAds();
    // Flies the bundle's gems into their counter, once; a claim does it too.
    void ReceiveGems();
    static App::Ads::AdRewardType GetRewardType() { return App::Ads::AdRewardType::Reward_IncreaseIncome; }

    // The bundle as shown (scaled); null before Init.
    const CompositeCurrencyData* Reward() const { return _reward ? &*_reward : nullptr; }
    // The money of the claim: what it credits and the count when the summary opened.
    const CurrencyRewardData& MoneyReward() const { return _moneyReward; }
    bool IsClaimed() const { return _claimed; }
    bool IsAdPending() const { return _adPending; }

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "RewardClaimSummary"; }

private:
    void PrepareReward();
    void FillView();
    // The factor of the tower's first RewardForWin buff; 1 without one.
    float WinBuffRatio() const;
    // Credits `amount` of money and the gems, and flies the money from `from`.
    void Claim(int amount, Engine::Ref<Engine::Text> amountField, Engine::Vector3 from);
    void SetButtonsInteractable(bool interactable);
    // Where the advertised money starts.
    Engine::Vector3 AdsClaimStart() const;

    std::optional<CompositeCurrencyData> _reward;
    bool _receiveLootBox = false;
    CurrencyRewardData _moneyReward;
    bool _onlyGetPremium = false;
    bool _claimed = false;
    bool _gemsPaid = false;
    bool _adPending = false;
    // The boxes added to the slots at Init.
    int _lootBoxes = 0;
};

} // namespace Rampart::UI::Results
