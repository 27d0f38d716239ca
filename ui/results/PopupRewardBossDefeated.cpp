/*
 * Turns the boss part of the fight's bundle into one Money entry for the shared claim code, and
 * supplies that code with the multiplier, the text and the start point of the flying money. The
 * amounts are written before the delayed showing starts, so the buttons appear with their values
 * in place.
 */
#include "ui/results/PopupRewardBossDefeated.h"

#include "battle/tower/BattleFieldConfig.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"

#include <string>

namespace Rampart::UI::Results {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;

void PopupRewardBossDefeated::Initialize(const CompositeCurrencyData& data) {
    WinPopup::Initialize();
    // Stays 0 when the bundle has no boss part, and both texts are then filled from 0.
    int boss = 0;
    data.TryGetRewardCount(RewardOwner::Boss, boss);
    CurrencyRewardData money;
    money.CurrencyType = CurrencyType::Money;
    money.Amount = boss;
    money.StartingAmount = CurrenciesManager::GetCurrencyAmount(CurrencyType::Money);
    _rewardCurrency = {money};
    if (Engine::Text* free = _freeRewardAmountText.Get()) {
        free->SetText(std::to_string(boss));
    }
    if (Engine::Text* ads = _adsRewardAmountText.Get()) {
        ads->SetText(std::to_string(Multiplied(boss, AdsMultiplier())));
    }
    ShowButtonsWithDelay();
}

int PopupRewardBossDefeated::AdsMultiplier() const {
    return Config().MltForBossDefeatedAdsReward;
}

Engine::Ref<Engine::Text> PopupRewardBossDefeated::AmountField(const CurrencyRewardData& entry,
                                                               bool afterAd) const {
    (void)entry;
    // The entry is ignored because the list holds just the Money one, so the kind of claim alone
    // decides.
    return afterAd ? _adsRewardAmountText : _freeRewardAmountText;
}

Engine::Vector3 PopupRewardBossDefeated::FlyStart(bool afterAd) const {
    const Engine::Button* ads = _claimAdsButton.Get();
    // A free claim or a missing advertisement button uses the shared start point.
    if (!afterAd || ads == nullptr) {
        return CurrencyClaimPopup::FlyStart(afterAd);
    }
    return ads->GetTransform().Position();
}

} // namespace Rampart::UI::Results
