#pragma once
// The publisher of a run without a window: every advertisement ends as the run's policy
// says, at once and inside the show call, so a scripted run is reproducible. The
// executable picks the policy (a command-line option) with `UseHeadlessPublisher`.

#include "engine/services/Publisher.h"

#include <string_view>

namespace Engine::Services {

enum class AdPolicy {
    // Watched to the end: displayed, reward granted, hidden.
    Grant,
    // Closed early: displayed, hidden.
    Cancel,
    // Nothing is ever ready.
    Unavailable,
    // Ready, but loading fails when shown.
    FailToLoad,
};

// "grant", "cancel", "unavailable", "fail-to-load"; anything else leaves `policy` as it was.
bool TryParseAdPolicy(std::string_view text, AdPolicy& policy);
std::string_view AdPolicyName(AdPolicy policy);

class HeadlessPublisher final : public IPublisher {
public:
    explicit HeadlessPublisher(AdPolicy policy = AdPolicy::Grant) : _policy(policy) {}

    AdPolicy Policy() const { return _policy; }
    void SetPolicy(AdPolicy policy) { _policy = policy; }

    bool IsRewardedAdReady() override;
    bool IsInterstitialAdReady() override;
    void ShowRewardedAd(int placement, RewardedAdCallbacks callbacks) override;
    void ShowInterstitialAd(InterstitialAdCallbacks callbacks) override;
    void ReportAdOffer(int placement) override;

private:
    AdPolicy _policy;
};

// From now on Services::Publisher() hands out, when nothing is installed, the headless
// publisher with `policy`, window or not. Defined in PublisherServices.cpp.
void UseHeadlessPublisher(AdPolicy policy);

} // namespace Engine::Services
