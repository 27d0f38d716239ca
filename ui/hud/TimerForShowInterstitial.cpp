/*
 * Runs a repeating cycle of a silent wait, a visible countdown and a request for an interstitial.
 * Init resets the counter and enters through RestartInters, which starts the WaitThenCount
 * coroutine; the end of the countdown calls OnHide, which leads back to RestartInters. A displayed
 * reward enters at RestartInters too, but leaves the counter alone. The counter, _showedInters,
 * selects the wait from the configured list.
 */
#include "ui/hud/TimerForShowInterstitial.h"

#include "app/ads/AdConfigs.h"
#include "app/ads/AdsManager.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "ui/hud/AdsTimer.h"

#include <algorithm>
#include <cstddef>

namespace Rampart::UI::Hud {

namespace {

// The completed levels; -1 when no levels manager is there to tell.
int CompletedLevels() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    Corvane::Rampart::Core::Levels::LevelsManager* levels =
        context != nullptr ? context->LevelsManager.Get() : nullptr;
    return levels != nullptr ? levels->ActualLevel() : -1;
}

} // namespace

const App::Ads::AdConfigs& TimerForShowInterstitial::AdConfig() const {
    return _adConfigs != nullptr ? *_adConfigs : App::Ads::AdConfigs::Instance();
}

std::span<const float> TimerForShowInterstitial::TimeBeforeShowInterstitial() const {
    return AdConfig().TimeSleepShowInterstOnConstruct;
}

float TimerForShowInterstitial::DurationTimerBeforeShowInterstitial() const {
    return AdConfig().TimeBefShowInterstOnConstruct;
}

int TimerForShowInterstitial::StartLevelForShow() const {
    return AdConfig().StartLevelForShowIntersConstruct;
}

float TimerForShowInterstitial::CurrentWait() const {
    const std::span<const float> waits = TimeBeforeShowInterstitial();
    if (waits.empty()) {
        return 0.0f;
    }
    // The index is clamped at both ends: with three entries, counts 0, 1 and 2 take their own
    // entry and a count of 5 takes entry 2. The empty list has to be handled before this, because
    // size() - 1 would wrap around.
    const std::size_t index =
        std::min(static_cast<std::size_t>(std::max(_showedInters, 0)), waits.size() - 1);
    // The configured time includes the countdown: 60 seconds with a countdown of 5 leave a wait of
    // 55. A countdown longer than the configured time gives 0 instead of a negative wait.
    return std::max(waits[index] - DurationTimerBeforeShowInterstitial(), 0.0f);
}

void TimerForShowInterstitial::Awake() {
    const Engine::Ref<TimerForShowInterstitial> self(*this);
    _rewardDisplayed = App::Ads::AdsManager::AddRewardDisplayed([self](App::Ads::AdRewardType reward) {
        if (TimerForShowInterstitial* timer = self.Get()) {
            timer->OnRewardShowed(reward);
        }
    });
}

void TimerForShowInterstitial::OnDestroy() {
    _rewardDisplayed.Invoke();
}

void TimerForShowInterstitial::OnDisable() {
    StopTimers();
    HideCountdown();
}

void TimerForShowInterstitial::HideCountdown() {
    if (AdsTimer* timer = _adsTimer.Get()) {
        timer->Hide();
    }
}

void TimerForShowInterstitial::StopTimers() {
    StopAllCoroutines();
}

void TimerForShowInterstitial::Init() {
    const int completed = CompletedLevels();
    // The negative count is tested on its own, since a configured start level of -1 or lower would
    // otherwise let a missing levels manager pass.
    if (completed < 0 || StartLevelForShow() > completed) {
        StopTimers();
        HideCountdown();
        return;
    }
    _showedInters = 0;
    RestartInters();
}

void TimerForShowInterstitial::RestartInters() {
    // The reward subscription lasts until destruction, so a reward can be reported while this
    // object is disabled; without this check it would start a wait then.
    if (!IsActiveAndEnabled()) {
        return;
    }
    Engine::Log::Info("Reinit Timers");
    // The old coroutine has to stop before a new one starts, otherwise two waits would run side by
    // side and each would start the countdown.
    StopTimers();
    HideCountdown();
    if (TimeBeforeShowInterstitial().empty()) {
        Engine::Log::Warning(
            "TimerForShowInterstitial: AdConfigs lists no TimeSleepShowInterstOnConstruct; no "
            "interstitial countdown runs");
        return;
    }
    if (_adsTimer.Get() == nullptr) {
        Engine::Log::Error(
            "TimerForShowInterstitial: it has no countdown to show; no interstitial countdown runs");
        return;
    }
    StartCoroutine(WaitThenCount(CurrentWait(), DurationTimerBeforeShowInterstitial()));
}

Engine::Routine TimerForShowInterstitial::WaitThenCount(float wait, float duration) {
    Engine::WaitForSeconds waiting(wait);
    co_await waiting;
    // The countdown's end starts the next wait; starting it again from here would
    // restart a countdown longer than its wait before it could run out.
    if (AdsTimer* timer = _adsTimer.Get()) {
        const Engine::Ref<TimerForShowInterstitial> self(*this);
        timer->TimerStart(duration, [self] {
            if (TimerForShowInterstitial* owner = self.Get()) {
                owner->OnHide();
            }
        });
    }
}

void TimerForShowInterstitial::OnHide() {
    HideCountdown();
    App::Ads::AdsManager::ShowInterstitial();
    // Raised before the restart, so that CurrentWait already picks the entry for the next
    // interstitial.
    ++_showedInters;
    RestartInters();
}

void TimerForShowInterstitial::OnRewardShowed(App::Ads::AdRewardType reward) {
    (void)reward;
    RestartInters();
}

} // namespace Rampart::UI::Hud
