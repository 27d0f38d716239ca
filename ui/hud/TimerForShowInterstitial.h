#pragma once
// `TimerForShowInterstitial`: the build stage's interstitial cadence. After a wait of
// game time it shows the countdown (`AdsTimer`) for the last
// `DurationTimerBeforeShowInterstitial` seconds and, at zero, asks for an interstitial
// (AdsManager::ShowInterstitial, which may refuse during its cooldown; the countdown
// counts all the same) and starts the next wait. The waits come from AdConfigs: the
// first entry of `TimeBeforeShowInterstitial` for the first interstitial, the next for
// the next, the last one repeating. A rewarded advertisement that starts to display
// starts the current wait over. Nothing runs before `StartLevelForShow` completed levels.
//
// The head-up display drives it: it activates the component's object and calls `Init`
// when the level enters the build stage, and deactivates the object in every other
// stage, which stops the wait and hides the countdown. While the object is inactive
// nothing restarts it. An empty list of waits schedules nothing.

#include "app/ads/AdRewardType.h"
#include "core/events/DisposeContainer.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

#include <span>
#include <string>

namespace Rampart::App::Ads {
class AdConfigs;
}

namespace Rampart::UI::Hud {

class AdsTimer;

class TimerForShowInterstitial final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<AdsTimer> _adsTimer;
    // Null: the AdConfigs asset.
    const App::Ads::AdConfigs* _adConfigs = nullptr;

    const App::Ads::AdConfigs& AdConfig() const;
    // Game seconds from the start of a wait to the interstitial, per interstitial already
    // asked for since Init; the last entry repeats.
    std::span<const float> TimeBeforeShowInterstitial() const;
    // Game seconds of the visible countdown.
    float DurationTimerBeforeShowInterstitial() const;
    // The first count of completed levels with the countdown.
    int StartLevelForShow() const;

    // Before StartLevelForShow completed levels (or with no levels manager) hides the
    // countdown and does nothing more; otherwise the count of interstitials goes back
    // to 0 and the first wait starts.
    void Init();
    // Hides the countdown and starts the current wait over; nothing while the object is
    // inactive.
    void RestartInters();
    // The countdown's end: hides it, asks for the interstitial, counts it, waits again.
    void OnHide();
    void OnRewardShowed(App::Ads::AdRewardType reward);
    // Stops the wait; the countdown stays as it is.
    void StopTimers();

    // The countdowns run out since Init.
    int ShowedInters() const { return _showedInters; }
    // Game seconds of the wait now running before the countdown shows.
    float CurrentWait() const;

    void Awake() override;
    // Stops the wait and hides the countdown, so that no countdown is left on screen.
    void OnDisable() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "TimerForShowInterstitial"; }

private:
    void HideCountdown();
    Engine::Routine WaitThenCount(float wait, float duration);

    int _showedInters = 0;
    Tq::EventManager::Events::Dispose::Container::DisposeContainer _rewardDisplayed;
};

} // namespace Rampart::UI::Hud
