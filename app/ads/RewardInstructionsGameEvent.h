#pragma once
// `RewardInstructionsGameEvent`: the event asset of a rewarded-advertisement request.

#include "app/ads/RewardInstructions.h"
#include "core/scriptable/TypedGameEvent.h"

namespace Rampart::App::Ads {

class RewardInstructionsGameEvent final : public Core::Scriptable::TypedGameEvent<RewardInstructions> {};

} // namespace Rampart::App::Ads
