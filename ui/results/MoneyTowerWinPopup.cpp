/*
 * Pays out what a money-tower fight collected, using the claim logic of CurrencyClaimPopup.
 * Initialize copies the in-fight counts into the reward list, adds the loot boxes, fills the texts
 * and picks which buttons to show. The claim then works from that copy, so the in-fight counts can
 * be reset once the reward has arrived. Destruction resets them again and saves, whichever way the
 * popup was left.
 */
#include "ui/results/MoneyTowerWinPopup.h"

#include "app/saving/SaveSystem.h"
#include "battle/tower/BattleFieldConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/RuntimeCurrency.h"
#include "ui/results/FightLootBoxes.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Rampart::UI::Results {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RuntimeCurrency;

void SetText(const Engine::Ref<Engine::Text>& field, int amount) {
    if (Engine::Text* text = field.Get()) {
        text->SetText(std::to_string(amount));
    }
}

template <class Element>
void SetShown(const Engine::Ref<Element>& element, bool shown) {
    if (Element* present = element.Get()) {
        present->GetSceneObject().SetActive(shown);
    }
}

} // namespace

void MoneyTowerWinPopup::OnAwake() {
    CurrencyClaimPopup::OnAwake();
    // The continue button shares the free claim: it is shown when no amount is above 0, so Claim
    // pays nothing and goes straight to OnEarnedReward.
    if (Engine::Button* next = _continueButton.Get()) {
        const Engine::Ref<MoneyTowerWinPopup> self(*this);
        next->OnClick.AddListener([self] {
            if (MoneyTowerWinPopup* popup = self.Get()) {
                popup->ClaimRewardFree();
            }
        });
    }
}

void MoneyTowerWinPopup::Initialize() {
    if (_initialized) {
        Engine::Log::Warning(
            "MoneyTowerWinPopup::Initialize: the popup is initialised already; a second time "
            "would pay the fight twice and is refused");
        return;
    }
    _initialized = true;
    WinPopup::Initialize();
    // The order matters: UpdateView and the loot check below both read the list that InitRewards
    // fills.
    InitRewards();
    _lootBoxes = ReceiveFightLootBoxes("MoneyTowerWinPopup");
    UpdateView();
    // Only what can be paid counts: a negative in-fight count is never taken from the
    // saved currency.
    _hasLoot = std::any_of(_rewardCurrency.begin(), _rewardCurrency.end(),
                           [](const CurrencyRewardData& entry) { return entry.Amount > 0; });
    SetShown(_continueButton, !_hasLoot);
    SetShown(_claimFreeButton, _hasLoot);
    SetShown(_claimAdsButton, _hasLoot);
    // Only the claim buttons are revealed with a delay; the continue button is available at once.
    if (_hasLoot) {
        ShowButtonsWithDelay();
    }
}

void MoneyTowerWinPopup::InitRewards() {
    // Cleared first, so the list holds one entry for each in-game currency and nothing left from
    // before.
    _rewardCurrency.clear();
    for (const std::shared_ptr<RuntimeCurrency>& currency : CurrencyConfig::Instance().InGameCurrencies()) {
        CurrencyRewardData entry;
        entry.CurrencyType = currency->Type;
        entry.Amount = currency->Count();
        // The player's balance before this reward is added, kept beside the amount to be paid.
        entry.StartingAmount = CurrenciesManager::GetCurrencyAmount(currency->Type);
        _rewardCurrency.push_back(entry);
    }
}

void MoneyTowerWinPopup::UpdateView() {
    const int multiplier = AdsMultiplier();
    for (const CurrencyRewardData& entry : _rewardCurrency) {
        if (entry.CurrencyType == CurrencyType::Money) {
            SetText(_freeMoneyAmountText, entry.Amount);
            // Uses the same clamped product as the claim, so the offer shown equals what an
            // advertisement pays: 50 with a multiplier of 3 shows 150.
            SetText(_adsMoneyAmountText, Multiplied(entry.Amount, multiplier));
        } else if (entry.CurrencyType == CurrencyType::Gems) {
            SetText(_freeGemsAmountText, entry.Amount);
            SetText(_adsGemsAmountText, Multiplied(entry.Amount, multiplier));
        }
    }
}

int MoneyTowerWinPopup::AdsMultiplier() const {
    return Config().MltForMoneyTowerAdsReward;
}

Engine::Ref<Engine::Text> MoneyTowerWinPopup::AmountField(const CurrencyRewardData& entry,
                                                          bool afterAd) const {
    // A free claim gets no text to count down; after an advertisement the multiplied figure is the
    // one that runs down.
    if (!afterAd) {
        return {};
    }
    return entry.CurrencyType == CurrencyType::Gems ? _adsGemsAmountText : _adsMoneyAmountText;
}

void MoneyTowerWinPopup::OnEarnedReward() {
    // May run once per arriving currency; resetting again is harmless because the amounts to pay
    // live in the reward list.
    CurrenciesManager::ResetInGameCurrencies();
    ShowNextPopUp();
}

void MoneyTowerWinPopup::OnDestroy() {
    // The base goes first, crediting an unclaimed reward. Saving comes last so that the save holds
    // both that credit and the cleared in-fight counts; saved earlier, it would miss them.
    CurrencyClaimPopup::OnDestroy();
    CurrenciesManager::ResetInGameCurrencies();
    App::Saving::SaveSystem::SaveAll();
}

} // namespace Rampart::UI::Results
