/*
 * Pays out a fight's reward bundle once, whichever way the popup ends. Init stores the bundle,
 * scales it, fills the view and announces the ad offer; the payment then comes from one of the two
 * buttons or, if neither was used, from OnDestroy. Three flags keep these paths apart: _claimed
 * closes the money, _gemsPaid closes the gems, and _adPending holds both buttons back while an
 * advertisement is open. _moneyReward.Amount is the sum owed: the free amount from Init on,
 * replaced by the multiplied one just before an advertised claim.
 */
#include "ui/results/RewardClaimSummary.h"

#include "app/ads/AdsManager.h"
#include "app/saving/SaveSystem.h"
#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/level/Level.h"
#include "battle/tower/BattleFieldConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/upgrades/UpgradeParameterInfo.h"
#include "ui/results/FightLootBoxes.h"
#include "ui/results/RewardItemView.h"

#include <string>
#include <utility>

namespace Rampart::UI::Results {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyGainParticleData;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;

// A missing element gives a default vector, so an unset button or text changes only where the
// flight starts, not whether the claim is paid.
Engine::Vector3 PositionOf(const Engine::Component* element) {
    return element != nullptr ? element->GetTransform().Position() : Engine::Vector3{};
}

} // namespace

const Battle::Tower::BattleFieldConfig& RewardClaimSummary::Config() const {
    return _config != nullptr ? *_config : Battle::Tower::BattleFieldConfig::Instance();
}

// The listeners hold a Ref instead of `this` and resolve it on each click, so a button that
// outlives the summary calls nothing.
void RewardClaimSummary::Awake() {
    Engine::Ref<RewardClaimSummary> self(*this);
    if (Engine::Button* free = _claimFreeButton.Get()) {
        free->OnClick.AddListener([self] {
            if (RewardClaimSummary* summary = self.Get()) {
                summary->ClaimRewardFree();
            }
        });
    }
    if (Engine::Button* ads = _claimAdsButton.Get()) {
        ads->OnClick.AddListener([self] {
            if (RewardClaimSummary* summary = self.Get()) {
                summary->ClaimRewardAds();
            }
        });
    }
}

void RewardClaimSummary::SetCustomRewardText(Engine::Ref<Engine::Text> text) {
    _adsRewardAmountText = std::move(text);
    _onlyGetPremium = true;
}

void RewardClaimSummary::Init(const CompositeCurrencyData& reward, bool receiveLootBox) {
    // A filled _reward marks the summary as initialised. A second bundle let through would
    // overwrite the amount still owed and collect the loot boxes again.
    if (_reward) {
        Engine::Log::Warning("RewardClaimSummary::Init: the summary already shows a reward; a second one is refused");
        return;
    }
    _reward = reward;
    _receiveLootBox = receiveLootBox;
    // Must come before FillView, which shows the scaled counts and reads _lootBoxes.
    PrepareReward();
    FillView();
    App::Ads::AdsManager::RaiseAdOffer(GetRewardType());
}

// Takes the factor from the first RewardForWin buff alone: later ones are neither added nor
// multiplied in. Without a buff manager or such a buff the factor is 1, which leaves the reward
// unchanged.
float RewardClaimSummary::WinBuffRatio() const {
    Battle::Buffs::TowerBuffManager* buffs = _towerBuffManager.Get();
    if (buffs == nullptr) {
        Corvane::Rampart::Core::Level* level = Corvane::Rampart::Core::Level::Instance();
        buffs = level != nullptr ? level->TowerBuffManager() : nullptr;
    }
    if (buffs == nullptr) {
        return 1.0f;
    }
    std::vector<const Battle::Buffs::BuffConfig*> active;
    buffs->GetBuffs(active);
    for (const Battle::Buffs::BuffConfig* buff : active) {
        if (buff == nullptr || buff->BuffType != Battle::Buffs::BuffType::RewardForWin) {
            continue;
        }
        // The factor is the first preset's Value. The cast gives null when that preset is not a
        // float step, so it ends in the same fallback as an empty list.
        const auto* step = buff->BuffPresets.empty()
                               ? nullptr
                               : dynamic_cast<const Meta::Upgrades::UpgradeParameterInfo<float>*>(
                                     buff->BuffPresets.front().get());
        if (step == nullptr) {
            Engine::Log::Warning("RewardClaimSummary: the win buff \"{0}\" has no float step first; the reward "
                                 "stays as it is",
                                 buff->Name);
            return 1.0f;
        }
        return step->Value;
    }
    return 1.0f;
}

void RewardClaimSummary::PrepareReward() {
    // The factor goes into the bundle itself, before Count() is read below: a RatioCount of 1 with
    // a buff of 1.5 becomes 1.5.
    _reward->RatioCount *= WinBuffRatio();
    if (_receiveLootBox) {
        _lootBoxes = ReceiveFightLootBoxes("RewardClaimSummary");
    }
    _moneyReward.CurrencyType = CurrencyType::Money;
    _moneyReward.Amount = _reward->Count();
    // Read before anything is credited, so it holds the player's money as it was when the summary
    // opened.
    _moneyReward.StartingAmount = CurrenciesManager::GetCurrencyAmount(CurrencyType::Money);
}

void RewardClaimSummary::FillView() {
    const int multiplier = Config().MultiplierForAdsReward;
    if (Engine::Text* free = _freeRewardAmountText.Get()) {
        free->SetText(std::to_string(_reward->Count()));
    }
    if (Engine::Text* ads = _adsRewardAmountText.Get()) {
        ads->SetText(std::to_string(_reward->GetTotalRewardCount(multiplier)));
    }
    for (const Engine::Ref<RewardItemView>& reference : _rewardItemView) {
        RewardItemView* view = reference.Get();
        if (view == nullptr) {
            continue;
        }
        int amount = 0;
        // A row is hidden both when the bundle has no count for its source and when that count is
        // zero or less.
        if (!_reward->TryGetRewardCount(view->RewardOwner, amount)) {
            view->SetState(false);
            continue;
        }
        view->SetState(amount > 0);
        if (view->RewardOwner == RewardOwner::Money) {
            view->SetText3D(amount, multiplier);
        } else {
            view->SetText(RewardItemView::Format(amount));
        }
    }
    // The number of boxes comes from _lootBoxes, not from the bundle, so this step follows the
    // loop, which may have just hidden the loot-box row. Only the first such row is filled.
    if (!_receiveLootBox || _lootBoxes <= 0) {
        return;
    }
    for (const Engine::Ref<RewardItemView>& reference : _rewardItemView) {
        if (RewardItemView* view = reference.Get(); view != nullptr && view->RewardOwner == RewardOwner::LootBoxes) {
            view->SetState(true);
            view->SetText(RewardItemView::Format(_lootBoxes));
            return;
        }
    }
}

void RewardClaimSummary::SetButtonsInteractable(bool interactable) {
    for (const Engine::Ref<Engine::Button>* button : {&_claimFreeButton, &_claimAdsButton}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(interactable);
        }
    }
}

void RewardClaimSummary::ClaimRewardFree() {
    // A pending advertisement blocks the free claim too; otherwise the free amount could be paid
    // first and the granted advertisement would find the reward already claimed.
    if (!_reward || _claimed || _adPending) {
        return;
    }
    Claim(_moneyReward.Amount, _freeRewardAmountText, PositionOf(_claimFreeButton.Get()));
}

Engine::Vector3 RewardClaimSummary::AdsClaimStart() const {
    const Engine::Vector3 ads = PositionOf(_claimAdsButton.Get());
    if (!_onlyGetPremium) {
        return ads;
    }
    // The midpoint of the two buttons: with x at 300 and 100 the money starts from x = 200.
    return (ads + PositionOf(_claimFreeButton.Get())) * 0.5f;
}

void RewardClaimSummary::ClaimRewardAds() {
    if (!_reward || _claimed || _adPending) {
        return;
    }
    // Raised before ShowReward because the callbacks act only while it is up. An answer arriving
    // inside that call would otherwise be ignored, and the buttons would stay off.
    _adPending = true;
    SetButtonsInteractable(false);
    const Engine::Ref<RewardClaimSummary> self(*this);
    // Serves both cancel and not available. The first answer lowers _adPending, so a further one
    // for the same request does nothing.
    const auto giveBack = [self] {
        RewardClaimSummary* summary = self.Get();
        if (summary == nullptr || !summary->_adPending) {
            return;
        }
        summary->_adPending = false;
        if (!summary->_claimed) {
            summary->SetButtonsInteractable(true);
        }
    };
    App::Ads::RewardInstructions request;
    request.RewardType = GetRewardType();
    request.OnSuccess = [self] {
        RewardClaimSummary* summary = self.Get();
        if (summary == nullptr || !summary->_adPending) {
            return;
        }
        summary->_adPending = false;
        if (summary->_claimed) {
            return;
        }
        // Stored as well as paid, so that MoneyReward() reports the sum really credited.
        summary->_moneyReward.Amount =
            summary->_reward->GetTotalRewardCount(summary->Config().MultiplierForAdsReward);
        summary->Claim(summary->_moneyReward.Amount, summary->_adsRewardAmountText, summary->AdsClaimStart());
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void RewardClaimSummary::Claim(int amount, Engine::Ref<Engine::Text> amountField, Engine::Vector3 from) {
    // Set before any currency is added, so a repeated tap or OnDestroy cannot pay the money a
    // second time.
    _claimed = true;
    SetButtonsInteractable(false);
    ReceiveGems();
    const Engine::Ref<RewardClaimSummary> self(*this);
    CurrencyGainParticleData money;
    money.CurrencyType = CurrencyType::Money;
    money.Amount = amount;
    money.AmountFieldText = std::move(amountField);
    money.StartParticlePosition = from;
    money.IsWorldPosition = false;
    money.EndCallback = [self] {
        if (RewardClaimSummary* summary = self.Get()) {
            summary->RewardClaimed.Invoke();
        }
    };
    CurrenciesManager::AddCurrency(money, &GetSceneObject());
}

void RewardClaimSummary::ReceiveGems() {
    int gems = 0;
    // _gemsPaid is separate from _claimed because this method can also be called on its own before
    // a claim; the claim then skips the gems and pays only the money.
    if (!_reward || _gemsPaid || !_reward->TryGetRewardCount(RewardOwner::Gems, gems)) {
        return;
    }
    _gemsPaid = true;
    CurrencyGainParticleData data;
    data.CurrencyType = CurrencyType::Gems;
    data.Amount = gems;
    data.AmountFieldText = _gemsAmountText;
    data.StartParticlePosition = PositionOf(_gemsAmountText.Get());
    data.IsWorldPosition = false;
    CurrenciesManager::AddCurrency(data, &GetSceneObject());
}

void RewardClaimSummary::OnDestroy() {
    if (!_reward) {
        return;
    }
    // Left before any claim: the free reward is still the player's.
    if (!_claimed) {
        _claimed = true;
        // Still the free amount here, since the multiplied one is written only right before Claim
        // sets _claimed.
        CurrenciesManager::AddCurrencyForce(CurrencyType::Money, _moneyReward.Amount);
        int gems = 0;
        if (!_gemsPaid && _reward->TryGetRewardCount(RewardOwner::Gems, gems)) {
            _gemsPaid = true;
            CurrenciesManager::AddCurrencyForce(CurrencyType::Gems, gems);
        }
    }
    // Runs after a normal claim too; only a summary that never got a bundle skips the save.
    App::Saving::SaveSystem::SaveAll();
}

} // namespace Rampart::UI::Results
