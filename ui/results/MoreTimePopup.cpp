/*
 * Lets the player choose once between an advertisement and leaving, and drives what follows. The
 * advertisement path runs from the tap through the callbacks, the countdown and the closing to the
 * buff and the restored time; the leaving path closes and then ends the mode. Three flags steer
 * this: _adPending and _chosen gate the choice, _continued gates the resumption. Init has to come
 * before a choice, since without a handler neither path reaches the mode.
 */
#include "ui/results/MoreTimePopup.h"

#include "app/ads/AdsManager.h"
#include "battle/buffs/Buff.h"
#include "battle/buffs/TowerBuffManager.h"
#include "battle/fight/MoneyTowerModeHandler.h"
#include "battle/level/Level.h"
#include "battle/tower/BattleFieldConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/RuntimeCurrency.h"
#include "ui/widgets/CountdownTimer.h"

#include <string>
#include <utility>

namespace Rampart::UI::Results {

using Corvane::Rampart::Core::Level;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyConfig;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

void MoreTimePopup::OnAwake() {
    // The listeners hold a Ref instead of `this`, so a click delivered after the popup is
    // destroyed finds null and does nothing.
    const Engine::Ref<MoreTimePopup> self(*this);
    if (Engine::Button* more = _getMoreSecondsButton.Get()) {
        more->OnClick.AddListener([self] {
            if (MoreTimePopup* popup = self.Get()) {
                popup->GetMoreSeconds();
            }
        });
    }
    if (Engine::Button* abort = _abortMissionButton.Get()) {
        abort->OnClick.AddListener([self] {
            if (MoreTimePopup* popup = self.Get()) {
                popup->AbortMission();
            }
        });
    }
}

void MoreTimePopup::OnStart() {
    App::Ads::AdsManager::RaiseAdOffer(App::Ads::AdRewardType::Rwd_15MoreSeconds);
}

void MoreTimePopup::Init(MoneyTowerModeHandler& moneyTowerHandler) {
    _moneyTowerHandler = &moneyTowerHandler;
    _level = Level::Instance();
    // Remembers that a level existed, so that Handler can tell a level that has gone since from
    // one that was missing at Init.
    _levelWatched = _level.Get() != nullptr;
    for (const auto& currency : CurrencyConfig::Instance().InGameCurrencies()) {
        Engine::Text* text = currency->Type == CurrencyType::Money  ? _moneyEarnText.Get()
                             : currency->Type == CurrencyType::Gems ? _gemsEarnText.Get()
                                                                    : nullptr;
        if (text != nullptr) {
            text->SetText(std::to_string(currency->Count()));
        }
    }
}

MoreTimePopup::MoneyTowerModeHandler* MoreTimePopup::Handler() const {
    // A null _level means a lost level just when one was there at Init; otherwise the stored
    // pointer is returned, which is null before Init.
    if (_levelWatched && _level.Get() == nullptr) {
        return nullptr;
    }
    return _moneyTowerHandler;
}

void MoreTimePopup::SetButtonsInteractable(bool interactable) {
    for (const Engine::Ref<Engine::Button>* button : {&_getMoreSecondsButton, &_abortMissionButton}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(interactable);
        }
    }
}

void MoreTimePopup::AbortMission() {
    if (!CanChoose()) {
        return;
    }
    _chosen = true;
    SetButtonsInteractable(false);
    Close();
    if (MoneyTowerModeHandler* handler = Handler()) {
        handler->LeftFromMode();
    }
}

void MoreTimePopup::GetMoreSeconds() {
    if (!CanChoose()) {
        return;
    }
    // Set before ShowReward, because a callback that runs inside that call checks the flag and
    // would otherwise be ignored.
    _adPending = true;
    SetButtonsInteractable(false);
    const Engine::Ref<MoreTimePopup> self(*this);
    const auto giveBack = [self] {
        MoreTimePopup* popup = self.Get();
        // Once a success has cleared _adPending, a late cancel returns here and cannot switch the
        // buttons on again.
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        popup->SetButtonsInteractable(true);
    };
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Rwd_15MoreSeconds;
    request.OnSuccess = [self] {
        MoreTimePopup* popup = self.Get();
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        // Takes over from _adPending in CanChoose, so the choice stays closed during the
        // countdown.
        popup->_chosen = true;
        popup->StartCountdown();
    };
    request.OnCancel = giveBack;
    request.OnNotAvailable = giveBack;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void MoreTimePopup::StartCountdown() {
    if (Engine::SceneObject* panel = _mainPanel.Get()) {
        panel->SetActive(false);
    }
    Widgets::CountdownTimer* countdown = _countdownTimer.Get();
    // Without a countdown widget the fight resumes at once, so the granted time is not lost.
    if (countdown == nullptr) {
        ContinueFight();
        return;
    }
    const Engine::Ref<MoreTimePopup> self(*this);
    countdown->GetSceneObject().SetActive(true);
    countdown->Play(CountdownSeconds, [self] {
        if (MoreTimePopup* popup = self.Get()) {
            popup->ContinueFight();
        }
    });
}

void MoreTimePopup::ContinueFight() {
    if (_continued) {
        return;
    }
    // Set before the work starts, so a second call to ContinueFight cannot add the buff or restore
    // the time again.
    _continued = true;
    Close();
    AddDamageBuff();
}

void MoreTimePopup::AddDamageBuff() {
    MoneyTowerModeHandler* handler = Handler();
    if (handler == nullptr) {
        Engine::Log::Warning("MoreTimePopup: the money-tower fight it was opened for is gone; nothing goes on");
        return;
    }
    const auto& buff = Battle::Tower::BattleFieldConfig::Instance().BuffForMoreTime;
    // The fallback to the current level serves the case where Init found none; if the level of
    // Init is gone, the method has already returned above.
    Level* level = _level.Get() != nullptr ? _level.Get() : Level::Instance();
    Battle::Buffs::TowerBuffManager* buffs = level != nullptr ? level->TowerBuffManager() : nullptr;
    if (buff && buffs != nullptr) {
        buffs->AddBuff(Battle::Buffs::Buff(buff.Shared()));
    } else {
        Engine::Log::Warning("MoreTimePopup: {0}; the fight goes on without the more-time buff",
                             buff ? "the level's tower has no buff manager"
                                  : "BattleFieldConfig names no BuffForMoreTime");
    }
    // Reached with or without the buff, so a missing buff costs the damage bonus but not the time.
    handler->RestoreTime();
}

} // namespace Rampart::UI::Results
