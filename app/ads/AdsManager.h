#pragma once
// Advertisements: the one gate every advertisement of the game goes through
// (`AdsManager`), the requests features hand it (`RewardInstructions`, `AdRewardType`),
// its settings (`AdConfigs`), the time-scale switch (`TimeControl`), the toast telling
// that no advertisement is available (`RewardNotAvailable`), a component base for
// rewarded offers (`RewardBase`) and the scriptable bindings that carry a request
// (RewardInstructionsGameEvent.h and its siblings). While an advertisement is on screen the game's time
// scale is 0.
//
// This folder uses the publisher service (engine/services/Publisher.h), the event bus
// and the analytics keys (app/analytics/), the configuration assets, the engine's frame
// clock, log and UI model, and the scriptable events (core/scriptable). Main thread only.

#include "app/ads/AdRewardType.h"
#include "app/ads/RewardInstructions.h"
#include "core/events/DisposeContainer.h"

#include <functional>

namespace Rampart::App::Ads {

// Each step of both funnels is published on the bus under an `AnalyticEvent` key with
// an `AdsResult`. A request's SDK callbacks are bound to it: reports that arrive after
// it ended (or for an earlier request) change nothing, so exactly one of OnSuccess,
// OnCancel and OnNotAvailable runs per rewarded request. One advertisement at a time.
class AdsManager {
public:
    AdsManager() = delete;

    using Subscription = Tq::EventManager::Events::Dispose::Container::DisposeContainer;

    // Starts a rewarded advertisement. While another advertisement is on screen the
    // request is refused at once through its OnNotAvailable, and the publisher is not
    // asked.
    static void ShowReward(RewardInstructions instructions);
    // Shows an interstitial unless the cooldown after a granted reward runs, or another
    // advertisement is on screen (both logged; the caller is not told).
    static void ShowInterstitial();
    // Tells the publisher that a popup offering a rewarded advertisement has opened.
    static void RaiseAdOffer(AdRewardType type);

    // The cooldown after the last granted reward is over, in real seconds (it runs on
    // while the time scale is 0). The first interstitial of a run is never refused.
    static bool IsInterstitialCooldownOver();
    static bool IsRewardInProgress();
    static bool IsInterstitialInProgress();

    // Publish RewardNotValidated and AdAttempt with Success; nothing in the game calls them.
    static void RewardNotValidated();
    static void Reward_AdAttempt();

    // Handlers run in subscription order; invoke the handle to unsubscribe.
    [[nodiscard]] static Subscription AddRewardNotAvailable(std::function<void()> handler);
    // With the placement the publisher reports for the granted reward.
    [[nodiscard]] static Subscription AddRewardShowed(std::function<void(AdRewardType)> handler);
    [[nodiscard]] static Subscription AddRewardDisplayed(std::function<void(AdRewardType)> handler);
    [[nodiscard]] static Subscription AddInterstitialShowed(std::function<void()> handler);

    // Forgets the requests in progress (without calling them back) and the cooldown, as
    // at the start of a run: for a new engine runtime, whose real-time clock starts
    // again at 0.
    static void Reset();
};

} // namespace Rampart::App::Ads
