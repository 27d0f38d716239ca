#include "ui/results/WinPopup.h"

#include "app/template/GlobalParameters.h"
#include "battle/tower/ConstructorConfig.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "core/events/PopupsEnum.h"
#include "engine/log/Log.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"

namespace Rampart::UI::Results {

using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
using Tq::EventManager::EventManager;

void WinPopup::Initialize() {
    if (_needExitTime) {
        _exitWait = StartCoroutine(ExitAfterWait());
    }
}

Engine::Routine WinPopup::ExitAfterWait() {
    Engine::WaitForSecondsRealtime wait(_exitTime);
    co_await wait;
    NextLevel();
}

bool WinPopup::TryMoveOn() {
    if (_closeInvoked) {
        return false;
    }
    _closeInvoked = true;
    // Stopping the wait from inside it is deferred by the scheduler, so this is safe
    // when the wait itself moves on.
    StopCoroutine(_exitWait);
    return true;
}

void WinPopup::RaiseNextLevel() {
    using App::Template::GlobalParameters;
    GlobalParameters::SetDoubleLevelNumber(GlobalParameters::DoubleLevelNumber() + 1.0);
    EventManager::Invoke(MainEnumEvent::NextLevel);
}

void WinPopup::NextLevel() {
    if (!TryMoveOn()) {
        return;
    }
    RaiseNextLevel();
    Close();
}

void WinPopup::RestartLevel() {
    if (!TryMoveOn()) {
        return;
    }
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

bool WinPopup::TryRaise(std::string_view name, const std::function<void()>& raise) {
    if (Popups::GameScreen::Instance() == nullptr) {
        Engine::Log::Error("WinPopup: no game screen to open \"{0}\" on; the next level follows", name);
        return false;
    }
    try {
        raise();
        return true;
    } catch (const Popups::MissingPopupError& error) {
        Engine::Log::Error("WinPopup: {0}; the next level follows", error.what());
        return false;
    }
}

void WinPopup::ShowNextPopUp() {
    if (!TryMoveOn()) {
        return;
    }
    int bossReward = 0;
    if (_reward && _reward->TryGetRewardCount(RewardOwner::Boss, bossReward)) {
        const CompositeCurrencyData reward = *_reward;
        if (TryRaise("PopupRewardBossDefeated",
                     [&reward] { EventManager::Invoke<CompositeCurrencyData>(PopupsEnum::OpenRewardBossPopup, reward); })) {
            Close();
            return;
        }
    } else if (Battle::Tower::ConstructorConfig::Instance().ShopConfig.NeedShowUnlockPopup()) {
        if (TryRaise("ChestPopup", [] { EventManager::Invoke(PopupsEnum::OpenChestPopup); })) {
            Close();
            return;
        }
    }
    RaiseNextLevel();
    Close();
}

} // namespace Rampart::UI::Results
