/*
 * Pays the popup's currency list once, by one of three routes. The free button goes straight to
 * Claim; the advertisement button waits for a granted advertisement, multiplies the amounts in
 * OnRewardEnded and then joins the same Claim; OnDestroy credits the amounts directly if neither
 * happened. Two flags keep the routes apart: _claimedReward is set once and never cleared, and
 * _adPending is true only between the request and its answer. Subclasses supply the list, the
 * multiplier and the text fields.
 */
#include "ui/results/CurrencyClaimPopup.h"

#include "app/ads/AdsManager.h"
#include "battle/tower/BattleFieldConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "meta/currency/CurrenciesManager.h"
#include "ui/results/ShowingWithDelay.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Rampart::UI::Results {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyGainParticleData;

} // namespace

int CurrencyClaimPopup::Multiplied(int amount, int multiplier) {
    // Multiplied in 64 bits because the product can leave the int range before it is clamped:
    // 1,500,000,000 × 2 = 3,000,000,000 becomes 2,147,483,647.
    const std::int64_t product = static_cast<std::int64_t>(amount) * multiplier;
    return static_cast<int>(
        std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A configuration set on the popup wins over the shared asset.
const Battle::Tower::BattleFieldConfig& CurrencyClaimPopup::Config() const {
    return _config != nullptr ? *_config : Battle::Tower::BattleFieldConfig::Instance();
}

void CurrencyClaimPopup::OnAwake() {
    const Engine::Ref<CurrencyClaimPopup> self(*this);
    if (Engine::Button* free = _claimFreeButton.Get()) {
        free->OnClick.AddListener([self] {
            if (CurrencyClaimPopup* popup = self.Get()) {
                popup->ClaimRewardFree();
            }
        });
    }
    if (Engine::Button* ads = _claimAdsButton.Get()) {
        ads->OnClick.AddListener([self] {
            if (CurrencyClaimPopup* popup = self.Get()) {
                popup->ClaimRewardAds();
            }
        });
    }
}

void CurrencyClaimPopup::OnStart() {
    App::Ads::AdsManager::RaiseAdOffer(AdReward());
}

void CurrencyClaimPopup::ButtonsSetState(bool isInteractable) {
    for (const Engine::Ref<Engine::Button>* button : {&_claimFreeButton, &_claimAdsButton}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(isInteractable);
        }
    }
}

void CurrencyClaimPopup::ShowButtonsWithDelay() {
    ShowingWithDelay* showing = _showingWithDelay.Get();
    if (showing == nullptr) {
        Engine::Log::Warning("{0}: its template has no delayed showing; the claim buttons are there at once",
                             TypeName());
        return;
    }
    showing->ShowingObjectsWithDelayAsync();
}

Engine::Vector3 CurrencyClaimPopup::FlyStart(bool afterAd) const {
    (void)afterAd;
    // Without a free button the flight starts at the zero vector, and the amounts are still paid.
    const Engine::Button* free = _claimFreeButton.Get();
    return free != nullptr ? free->GetTransform().Position() : Engine::Vector3{};
}

void CurrencyClaimPopup::ClaimRewardFree() {
    if (!CanClaim()) {
        return;
    }
    Claim(false);
}

void CurrencyClaimPopup::ClaimRewardAds() {
    if (!CanClaim()) {
        return;
    }
    // Must be set before ShowReward: an answer given during that call would otherwise find no
    // pending advertisement and be ignored.
    _adPending = true;
    ButtonsSetState(false);
    const Engine::Ref<CurrencyClaimPopup> self(*this);
    // Shared by the cancelled and not-available answers. The pending flag lets only the first
    // answer count, so a cancel arriving after a success cannot switch the buttons back on.
    const auto giveBack = [self] {
        CurrencyClaimPopup* popup = self.Get();
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        popup->ButtonsSetState(true);
    };
    App::Ads::RewardInstructions request;
    request.RewardType = AdReward();
    request.OnSuccess = [self] {
        CurrencyClaimPopup* popup = self.Get();
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        popup->OnRewardEnded();
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void CurrencyClaimPopup::OnRewardEnded() {
    if (_claimedReward) {
        return;
    }
    const int multiplier = AdsMultiplier();
    for (CurrencyRewardData& entry : _rewardCurrency) {
        // Changes the list in place, so RewardCurrency() reports the multiplied amounts from here
        // on: 120 with a multiplier of 3 becomes 360.
        entry.Amount = Multiplied(entry.Amount, multiplier);
    }
    Claim(true);
}

void CurrencyClaimPopup::Claim(bool afterAd) {
    // Set before anything is credited, so that neither another tap nor OnDestroy can pay the same
    // list again.
    _claimedReward = true;
    ButtonsSetState(false);
    const bool anyPaid = std::any_of(_rewardCurrency.begin(), _rewardCurrency.end(),
                                     [](const CurrencyRewardData& entry) { return entry.Amount > 0; });
    // With nothing to fly there is no arrival to continue the chain, so it is continued here.
    if (!anyPaid) {
        OnEarnedReward();
        return;
    }
    const Engine::Ref<CurrencyClaimPopup> self(*this);
    const Engine::Vector3 from = FlyStart(afterAd);
    // Each gain is credited as it starts; the first to arrive moves the popup on, and a
    // popup closed meanwhile lets the rest land on their own.
    for (const CurrencyRewardData& entry : _rewardCurrency) {
        if (entry.Amount <= 0) {
            continue;
        }
        CurrencyGainParticleData gain;
        gain.CurrencyType = entry.CurrencyType;
        gain.Amount = entry.Amount;
        gain.AmountFieldText = AmountField(entry, afterAd);
        gain.StartParticlePosition = from;
        gain.IsWorldPosition = false;
        // Each paid entry carries this callback, so OnEarnedReward may be called once per currency
        // and overrides must bear repeated calls.
        gain.EndCallback = [self] {
            if (CurrencyClaimPopup* popup = self.Get()) {
                popup->OnEarnedReward();
            }
        };
        CurrenciesManager::AddCurrency(gain, &GetSceneObject());
    }
}

void CurrencyClaimPopup::OnEarnedReward() {
    ShowNextPopUp();
}

void CurrencyClaimPopup::OnDestroy() {
    // Only a claim counts here, not a pending advertisement: leaving while one is pending pays the
    // free amounts, and a later grant finds the popup gone.
    if (_claimedReward) {
        return;
    }
    // Left before any claim: the free amounts are still the player's.
    _claimedReward = true;
    for (const CurrencyRewardData& entry : _rewardCurrency) {
        if (entry.Amount > 0) {
            // Credited without the flying gain, since the popup that would receive its callback is
            // being destroyed.
            CurrenciesManager::AddCurrencyForce(entry.CurrencyType, entry.Amount);
        }
    }
}

} // namespace Rampart::UI::Results
