#pragma once
// The publisher's advertisements (reached by Services::Publisher()): readiness of a
// rewarded and of an interstitial advertisement, showing one, and reporting an offer.
//
// The callbacks of a show belong to that one show: an implementation calls them only
// for the advertisement it was asked to play, and drops them once it has reported the
// end (load or display failed, or hidden). A rewarded show reports, in order,
// displayed, reward granted (only when watched to the end) and hidden; or one failure.
// Callbacks may arrive inside the show call or on a later frame, always on the main
// thread; a caller must cope with both. A placement is the game's own number for where
// the advertisement is offered, passed as it is. See Services.h.

#include <functional>
#include <string>

namespace Engine::Services {

// What the mediation tells about the advertisement that played (or tried to).
struct AdInfo {
    std::string AdUnitId;
    std::string NetworkName;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
};

struct RewardedAdCallbacks {
    std::function<void(const AdInfo&, const AdError&)> LoadFailed;
    std::function<void(const AdInfo&, const AdError&)> DisplayFailed;
    std::function<void(const AdInfo&)> Displayed;
    // `placement` is the one the show was asked for.
    std::function<void(const AdInfo&, const AdReward&, int placement)> RewardGranted;
    std::function<void(const AdInfo&)> Hidden;
};

struct InterstitialAdCallbacks {
    std::function<void(const AdInfo&, const AdError&)> LoadFailed;
    std::function<void(const AdInfo&, const AdError&)> DisplayFailed;
    std::function<void(const AdInfo&)> Displayed;
    std::function<void(const AdInfo&)> Hidden;
};

class IPublisher {
public:
    virtual ~IPublisher() = default;

    // True when a show of that kind can play an advertisement now.
    virtual bool IsRewardedAdReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;

    // Plays an advertisement and reports through `callbacks` (empty ones are skipped).
    virtual void ShowRewardedAd(int placement, RewardedAdCallbacks callbacks) = 0;
    virtual void ShowInterstitialAd(InterstitialAdCallbacks callbacks) = 0;

    // Fire and forget: a popup that offers a rewarded advertisement has opened.
    virtual void ReportAdOffer(int placement) = 0;
};

} // namespace Engine::Services
