#pragma once
// `RewardInstructions`: one request for a rewarded advertisement, built by the feature
// that offers it: the placement and what to do when the reward is earned, when the
// player closes the advertisement early and when none can be shown. Any callback may
// be empty; the gate runs exactly one of the three per request.

#include "app/ads/AdRewardType.h"

#include <functional>

namespace Rampart::App::Ads {

struct RewardInstructions {
    AdRewardType RewardType = AdRewardType::revive;
    std::function<void()> OnSuccess;
    std::function<void()> OnCancel;
    std::function<void()> OnNotAvailable;
};

} // namespace Rampart::App::Ads
