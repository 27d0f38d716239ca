/*
 * Plays out advertisements without any display, running the callbacks before the show call
 * returns. The current policy decides readiness and which callbacks run, and a small table links
 * policies to their text names in both directions. Callers must therefore be ready for their
 * callbacks to run while they are still inside the show call.
 */
#include "engine/services/HeadlessPublisher.h"

#include "engine/log/Log.h"

#include <array>
#include <utility>

namespace Engine::Services {

namespace {

struct PolicyName {
    AdPolicy Policy;
    std::string_view Name;
};

// Parsing and naming both search this table, so a new policy needs a row and a larger array size;
// without the row it cannot be parsed and is named "unknown".
constexpr std::array<PolicyName, 4> PolicyNames{{
    {AdPolicy::Grant, "grant"},
    {AdPolicy::Cancel, "cancel"},
    {AdPolicy::Unavailable, "unavailable"},
    {AdPolicy::FailToLoad, "fail-to-load"},
}};

const AdInfo HeadlessAd{"headless", "headless"};
const AdError LoadError{-1, "no fill (headless policy)"};

} // namespace

bool TryParseAdPolicy(std::string_view text, AdPolicy& policy) {
    for (const PolicyName& entry : PolicyNames) {
        // The match is exact and case-sensitive: "cancel" is found, "Cancel" is not.
        if (entry.Name == text) {
            policy = entry.Policy;
            return true;
        }
    }
    return false;
}

std::string_view AdPolicyName(AdPolicy policy) {
    for (const PolicyName& entry : PolicyNames) {
        if (entry.Policy == policy) {
            return entry.Name;
        }
    }
    return "unknown";
}

bool HeadlessPublisher::IsRewardedAdReady() {
    // FailToLoad counts as ready, so a caller that checks before showing still reaches the
    // LoadFailed path.
    return _policy != AdPolicy::Unavailable;
}

bool HeadlessPublisher::IsInterstitialAdReady() {
    return _policy != AdPolicy::Unavailable;
}

void HeadlessPublisher::ShowRewardedAd(int placement, RewardedAdCallbacks callbacks) {
    Log::Info("Headless rewarded advertisement for placement {0}: {1}", placement, AdPolicyName(_policy));
    // A show asked for while nothing is ready fails the way a real mediation does.
    if (_policy == AdPolicy::Unavailable || _policy == AdPolicy::FailToLoad) {
        if (callbacks.LoadFailed) {
            callbacks.LoadFailed(HeadlessAd, LoadError);
        }
        return;
    }
    if (callbacks.Displayed) {
        callbacks.Displayed(HeadlessAd);
    }
    // Cancel differs from Grant only in skipping this step. The reward comes between Displayed and
    // Hidden, the same order the desktop overlay gives.
    if (_policy == AdPolicy::Grant && callbacks.RewardGranted) {
        callbacks.RewardGranted(HeadlessAd, AdReward{"reward", 1}, placement);
    }
    if (callbacks.Hidden) {
        callbacks.Hidden(HeadlessAd);
    }
}

void HeadlessPublisher::ShowInterstitialAd(InterstitialAdCallbacks callbacks) {
    Log::Info("Headless interstitial advertisement: {0}", AdPolicyName(_policy));
    if (_policy == AdPolicy::Unavailable || _policy == AdPolicy::FailToLoad) {
        if (callbacks.LoadFailed) {
            callbacks.LoadFailed(HeadlessAd, LoadError);
        }
        return;
    }
    // Grant and Cancel act alike here, since an interstitial has no reward to withhold.
    if (callbacks.Displayed) {
        callbacks.Displayed(HeadlessAd);
    }
    if (callbacks.Hidden) {
        callbacks.Hidden(HeadlessAd);
    }
}

void HeadlessPublisher::ReportAdOffer(int placement) {
    Log::Info("Headless advertisement offer for placement {0}", placement);
}

} // namespace Engine::Services
