#pragma once
// Test double of the publisher: a test scripts readiness, keeps the callbacks of every
// show and delivers them when it chooses (each show's own, by index, so stale reports
// of an ended show can be replayed), or has a show answer inside the call. Every call
// is recorded by name in order.

#include "engine/services/Publisher.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Services {

class ScriptedPublisher final : public IPublisher {
public:
    bool RewardedReady = true;
    bool InterstitialReady = true;
    // Runs inside a show call, once the show is recorded (for answers inside the call).
    std::function<void(ScriptedPublisher&)> DuringRewardedShow;
    std::function<void(ScriptedPublisher&)> DuringInterstitialShow;

    // "IsRewardedAdReady", "ShowRewardedAd", "IsInterstitialAdReady",
    // "ShowInterstitialAd", "ReportAdOffer".
    std::vector<std::string> Calls;
    std::vector<int> RewardedPlacements;
    std::vector<int> Offers;
    std::vector<RewardedAdCallbacks> RewardedShows;
    std::vector<InterstitialAdCallbacks> InterstitialShows;
    AdInfo Info{"scripted-unit", "scripted"};

    bool IsRewardedAdReady() override {
        Calls.emplace_back("IsRewardedAdReady");
        return RewardedReady;
    }
    bool IsInterstitialAdReady() override {
        Calls.emplace_back("IsInterstitialAdReady");
        return InterstitialReady;
    }
    void ShowRewardedAd(int placement, RewardedAdCallbacks callbacks) override {
        Calls.emplace_back("ShowRewardedAd");
        RewardedPlacements.push_back(placement);
        RewardedShows.push_back(std::move(callbacks));
        if (DuringRewardedShow) {
            DuringRewardedShow(*this);
        }
    }
    void ShowInterstitialAd(InterstitialAdCallbacks callbacks) override {
        Calls.emplace_back("ShowInterstitialAd");
        InterstitialShows.push_back(std::move(callbacks));
        if (DuringInterstitialShow) {
            DuringInterstitialShow(*this);
        }
    }
    void ReportAdOffer(int placement) override {
        Calls.emplace_back("ReportAdOffer");
        Offers.push_back(placement);
    }

    std::size_t CallCount(const std::string& name) const {
        std::size_t count = 0;
        for (const std::string& call : Calls) {
            count += call == name ? 1 : 0;
        }
        return count;
    }

    // Reports of the rewarded show `show` (default: the latest). Copies the callbacks
    // first, so a report that starts another show cannot pull them from under it.
    void RewardedLoadFailed(std::size_t show = Latest) {
        if (auto callbacks = Rewarded(show); callbacks.LoadFailed) {
            callbacks.LoadFailed(Info, AdError{204, "no fill"});
        }
    }
    void RewardedDisplayFailed(std::size_t show = Latest) {
        if (auto callbacks = Rewarded(show); callbacks.DisplayFailed) {
            callbacks.DisplayFailed(Info, AdError{-23, "display failed"});
        }
    }
    void RewardedDisplayed(std::size_t show = Latest) {
        if (auto callbacks = Rewarded(show); callbacks.Displayed) {
            callbacks.Displayed(Info);
        }
    }
    // `placement` < 0: the placement the show was asked for.
    void RewardedGranted(std::size_t show = Latest, int placement = -1) {
        const std::size_t index = Index(show, RewardedShows.size());
        if (auto callbacks = Rewarded(show); callbacks.RewardGranted) {
            callbacks.RewardGranted(Info, AdReward{"coins", 1},
                                    placement >= 0 ? placement : RewardedPlacements.at(index));
        }
    }
    void RewardedHidden(std::size_t show = Latest) {
        if (auto callbacks = Rewarded(show); callbacks.Hidden) {
            callbacks.Hidden(Info);
        }
    }

    void InterstitialLoadFailed(std::size_t show = Latest) {
        if (auto callbacks = Interstitial(show); callbacks.LoadFailed) {
            callbacks.LoadFailed(Info, AdError{204, "no fill"});
        }
    }
    void InterstitialDisplayFailed(std::size_t show = Latest) {
        if (auto callbacks = Interstitial(show); callbacks.DisplayFailed) {
            callbacks.DisplayFailed(Info, AdError{-23, "display failed"});
        }
    }
    void InterstitialDisplayed(std::size_t show = Latest) {
        if (auto callbacks = Interstitial(show); callbacks.Displayed) {
            callbacks.Displayed(Info);
        }
    }
    void InterstitialHidden(std::size_t show = Latest) {
        if (auto callbacks = Interstitial(show); callbacks.Hidden) {
            callbacks.Hidden(Info);
        }
    }

    static constexpr std::size_t Latest = static_cast<std::size_t>(-1);

private:
    static std::size_t Index(std::size_t show, std::size_t count) {
        return show == Latest ? count - 1 : show;
    }
    RewardedAdCallbacks Rewarded(std::size_t show) const {
        return RewardedShows.at(Index(show, RewardedShows.size()));
    }
    InterstitialAdCallbacks Interstitial(std::size_t show) const {
        return InterstitialShows.at(Index(show, InterstitialShows.size()));
    }
};

} // namespace Engine::Services
