#pragma once
// `RewardInstructionsGameEventListener`: forwards the raises of a `RewardInstructionsGameEvent` to its wired
// response.

#include "app/ads/RewardInstructionsGameEvent.h"
#include "app/ads/RewardInstructionsOrinEvent.h"
#include "core/scriptable/GameEventListenerBase.h"

#include <string>

namespace Rampart::App::Ads {

class RewardInstructionsGameEventListener final
    : public Core::Scriptable::GameEventListenerBase<RewardInstructions, RewardInstructionsGameEvent,
                                                     RewardInstructionsOrinEvent> {
public:
    std::string TypeName() const override { return "RewardInstructionsGameEventListener"; }
};

} // namespace Rampart::App::Ads
