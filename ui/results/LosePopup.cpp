/*
 * Ends a lost fight by raising the restart event and closing, either on request or after a wait in
 * real time.
 */
#include "ui/results/LosePopup.h"

#include "app/ads/AdsManager.h"
#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"

namespace Rampart::UI::Results {

void LosePopup::Initialize(const CompositeCurrencyData& reward) {
    App::Ads::AdsManager::ShowInterstitial();
    Reward = reward;
    if (_needExitTime) {
        // Stops any earlier wait first, so that initialising again leaves one running.
        StopCoroutine(_exitWait);
        _exitWait = StartCoroutine(ExitAfterWait());
    }
}

Engine::Routine LosePopup::ExitAfterWait() {
    Engine::WaitForSecondsRealtime wait(_exitTime);
    co_await wait;
    RestartLevel();
}

void LosePopup::RestartLevel() {
    if (_closeInvoked) {
        return;
    }
    // Set before the event is raised, so a listener that calls back into RestartLevel returns at
    // once.
    _closeInvoked = true;
    StopCoroutine(_exitWait);
    Tq::EventManager::EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

} // namespace Rampart::UI::Results
