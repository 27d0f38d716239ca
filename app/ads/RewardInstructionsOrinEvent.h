#pragma once
// `RewardInstructionsOrinEvent`: the builder-wired event with a rewarded-advertisement request as its
// argument, that `RewardInstructionsGameEventListener` forwards to.

#include "app/ads/RewardInstructions.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::App::Ads {

using RewardInstructionsOrinEvent = Engine::UiEvent<RewardInstructions>;

} // namespace Rampart::App::Ads
