/*
 * Shows advertisements as overlays and translates their end into the caller's callbacks. A show
 * call first checks readiness, reporting LoadFailed if there is none, then creates the overlay
 * with an end handler and reports Displayed. The handler later reports the reward, if earned, and
 * Hidden. The overlay reference is the shared state that keeps a second advertisement from
 * starting.
 */
#include "engine/services/DesktopPublisher.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/services/PublisherAdOverlay.h"

#include <utility>

namespace Engine::Services {

namespace {

const AdInfo DesktopAd{"desktop", "desktop"};

} // namespace

bool DesktopPublisher::IsShowing() const {
    const PublisherAdOverlay* overlay = _overlay.Get();
    // An overlay that still exists but has ended no longer blocks the next advertisement.
    return overlay != nullptr && !overlay->HasEnded();
}

bool DesktopPublisher::IsRewardedAdReady() {
    return Runtime::HasCurrent() && !IsShowing();
}

bool DesktopPublisher::IsInterstitialAdReady() {
    return Runtime::HasCurrent() && !IsShowing();
}

void DesktopPublisher::ShowRewardedAd(int placement, RewardedAdCallbacks callbacks) {
    if (!IsRewardedAdReady()) {
        if (callbacks.LoadFailed) {
            callbacks.LoadFailed(DesktopAd, AdError{-1, "no advertisement ready"});
        }
        return;
    }
    Log::Info("Desktop rewarded advertisement for placement {0}", placement);
    // The callbacks are copied into the handler, not moved, because Displayed is still called from
    // the parameter below. The reward is granted before Hidden, so a Hidden callback can rely on
    // it.
    auto onEnd = [callbacks, placement](bool watched) {
        if (watched && callbacks.RewardGranted) {
            callbacks.RewardGranted(DesktopAd, AdReward{"reward", 1}, placement);
        }
        if (callbacks.Hidden) {
            callbacks.Hidden(DesktopAd);
        }
    };
    // Stored before Displayed runs, so a callback that asks about readiness already finds this
    // overlay.
    _overlay = PublisherAdOverlay::Create("Rewarded advertisement", RewardedSeconds, std::move(onEnd));
    if (callbacks.Displayed) {
        callbacks.Displayed(DesktopAd);
    }
}

void DesktopPublisher::ShowInterstitialAd(InterstitialAdCallbacks callbacks) {
    if (!IsInterstitialAdReady()) {
        if (callbacks.LoadFailed) {
            callbacks.LoadFailed(DesktopAd, AdError{-1, "no advertisement ready"});
        }
        return;
    }
    Log::Info("Desktop interstitial advertisement");
    // The watched flag is ignored: an interstitial carries no reward, so both endings only report
    // Hidden.
    auto onEnd = [callbacks](bool) {
        if (callbacks.Hidden) {
            callbacks.Hidden(DesktopAd);
        }
    };
    _overlay = PublisherAdOverlay::Create("Advertisement", InterstitialSeconds, std::move(onEnd));
    if (callbacks.Displayed) {
        callbacks.Displayed(DesktopAd);
    }
}

void DesktopPublisher::ReportAdOffer(int placement) {
    Log::Info("Advertisement offered for placement {0}", placement);
}

} // namespace Engine::Services
