/*
 * Turns the component's overrides into the three callbacks of one request and passes it to
 * AdsManager::ShowReward. Each callback captures a Ref instead of this and does nothing once the
 * Ref yields null.
 */
#include "app/ads/RewardBase.h"

#include "app/ads/AdsManager.h"
#include "engine/objects/Ref.h"

#include <utility>

namespace Rampart::App::Ads {

void RewardBase::ShowAd() {
    // The advertisement may end after this component is gone.
    const Engine::Ref<RewardBase> self(*this);
    RewardInstructions instructions;
    // Read once here, so the placement stays fixed for this request.
    instructions.RewardType = RewardType();
    instructions.OnSuccess = [self] {
        if (RewardBase* owner = self.Get()) {
            owner->RewardInstruction_TakeReward();
        }
    };
    instructions.OnCancel = [self] {
        if (RewardBase* owner = self.Get()) {
            owner->RewardInstructions_OnCancel();
        }
    };
    instructions.OnNotAvailable = [self] {
        if (RewardBase* owner = self.Get()) {
            owner->RewardInstructions_OnNotAvailable();
        }
    };
    AdsManager::ShowReward(std::move(instructions));
}

} // namespace Rampart::App::Ads
