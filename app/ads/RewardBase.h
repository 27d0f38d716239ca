#pragma once
// `RewardBase`: a component that offers a rewarded advertisement for its placement and
// hears the outcome through its own overrides (each does nothing by default).

#include "app/ads/AdRewardType.h"
#include "engine/objects/Behaviour.h"

namespace Rampart::App::Ads {

class RewardBase : public Engine::Behaviour {
public:
    virtual AdRewardType RewardType() const = 0;
    virtual void RewardInstructions_OnNotAvailable() {}
    virtual void RewardInstructions_OnCancel() {}
    virtual void RewardInstruction_TakeReward() {}

    // Asks the gate for a rewarded advertisement; the outcome reaches this component
    // only while it lives.
    void ShowAd();

protected:
    RewardBase() = default;
};

} // namespace Rampart::App::Ads
