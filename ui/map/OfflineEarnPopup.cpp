/*
 * Shows the income collected on the map and pays it out once, either as it is or multiplied after
 * a rewarded advertisement. OnAwake connects the buttons, and OnStart finds the map's manager and
 * the multiplier before the amounts are drawn. Both ways of taking the money end in the same claim
 * call and close the popup. `_claimed` is the state they share: whichever claims first shuts out
 * the other.
 */
#include "ui/map/OfflineEarnPopup.h"

#include "app/ads/AdsManager.h"
#include "app/config/GameConfig.h"
#include "battle/context/GameContext.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/map/MapProgressionManager.h"
#include "meta/map/scene/CollectedCurrencyClaim.h"

#include <utility>

namespace Rampart::UI::Map {

namespace {

using Corvane::Rampart::Core::ProgressionMap::CurrencyType;
using Corvane::Rampart::Core::ProgressionMap::MapProgressionManager;

} // namespace

void OfflineEarnPopup::OnAwake() {
    // The listeners hold a reference that they check at each call, not a bare `this`, so a call
    // that comes after the popup is gone does nothing.
    const Engine::Ref<OfflineEarnPopup> self(*this);
    if (Engine::Button* take = _takeNormalButton.Get()) {
        take->OnClick.AddListener([self] {
            if (OfflineEarnPopup* popup = self.Get()) {
                popup->OnTakeNormal();
            }
        });
    }
    if (Engine::Button* reward = _rewardButton.Get()) {
        reward->OnClick.AddListener([self] {
            if (OfflineEarnPopup* popup = self.Get()) {
                popup->RewardButton();
            }
        });
    }
}

void OfflineEarnPopup::OnStart() {
    App::Ads::AdsManager::RaiseAdOffer(App::Ads::AdRewardType::Rwd_DoubleOffline);
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    if (MapProgressionManager* manager =
            context != nullptr ? context->MapProgressionManager.Get() : nullptr) {
        _manager = Engine::Ref<MapProgressionManager>(*manager);
    }
    // Must be read before UpdateView, which multiplies by it: 120 collected with a multiplier of 2
    // shows 120 and 240.
    _multiplier = App::Config::GameConfig::Instance().MapSettings.OfflineEarnMultiplier;
    UpdateView();
}

// For the claiming paths, where a missing manager is worth an error. UpdateView reads `_manager`
// directly, so without one it shows zeros and logs nothing.
MapProgressionManager* OfflineEarnPopup::Manager() const {
    MapProgressionManager* manager = _manager.Get();
    if (manager == nullptr) {
        Engine::Log::Error("OfflineEarnPopup: no map manager; nothing can be claimed");
    }
    return manager;
}

void OfflineEarnPopup::UpdateView() {
    const MapProgressionManager* manager = _manager.Get();
    const int money = manager != nullptr ? manager->GetCollectedAmount(CurrencyType::Money) : 0;
    const int gems = manager != nullptr ? manager->GetCollectedAmount(CurrencyType::Gems) : 0;
    const auto show = [](const Engine::Ref<Engine::Text>& text, int amount) {
        if (Engine::Text* shown = text.Get()) {
            shown->SetText(std::to_string(amount));
        }
    };
    show(_earnMoneyText, money);
    show(_earnGemsText, gems);
    show(_earnMoneyRewardText, money * _multiplier);
    show(_earnGemsRewardText, gems * _multiplier);
}

void OfflineEarnPopup::SetButtonsInteractable(bool interactable) {
    // Walks pointers to the two fields, so no reference is copied; a button that is not set is
    // skipped.
    for (const Engine::Ref<Engine::Button>* button : {&_takeNormalButton, &_rewardButton}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(interactable);
        }
    }
}

void OfflineEarnPopup::OnTakeNormal() {
    if (_claimed) {
        return;
    }
    SetButtonsInteractable(false);
    if (MapProgressionManager* manager = Manager()) {
        // Set before the claim, so that anything the claim sets off finds the popup already spent.
        // Without a manager it stays false, and the popup closes with nothing paid.
        _claimed = true;
        Corvane::Rampart::Core::ProgressionMap::ClaimCollectedCurrency(*manager, 1,
                                                                       {_earnMoneyText, _earnGemsText});
    }
    Close();
}

void OfflineEarnPopup::RewardButton() {
    if (_claimed) {
        return;
    }
    SetButtonsInteractable(false);
    const Engine::Ref<OfflineEarnPopup> self(*this);
    // Serves both a cancelled and an unavailable advertisement: the player gets both buttons back
    // and can still take the plain amount. After a claim they stay off.
    const auto giveBack = [self] {
        if (OfflineEarnPopup* popup = self.Get(); popup != nullptr && !popup->_claimed) {
            popup->SetButtonsInteractable(true);
        }
    };
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Rwd_DoubleOffline;
    // The claim waits for this callback; until one of the three arrives, both buttons stay
    // disabled.
    request.OnSuccess = [self] {
        if (OfflineEarnPopup* popup = self.Get()) {
            popup->ClaimReward();
        }
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

// Checks `_claimed` again, since time has passed since the tap and a repeated success must not pay
// twice. It claims with the `_multiplier` that UpdateView used for the amounts on show, and passes
// the texts of those amounts.
void OfflineEarnPopup::ClaimReward() {
    if (_claimed) {
        return;
    }
    if (MapProgressionManager* manager = Manager()) {
        _claimed = true;
        Corvane::Rampart::Core::ProgressionMap::ClaimCollectedCurrency(
            *manager, _multiplier, {_earnMoneyRewardText, _earnGemsRewardText});
    }
    Close();
}

} // namespace Rampart::UI::Map
