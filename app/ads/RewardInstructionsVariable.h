#pragma once
// `RewardInstructionsVariable`: a variable asset of a rewarded-advertisement request.

#include "app/ads/RewardInstructions.h"
#include "core/scriptable/GameVariableBase.h"

namespace Rampart::App::Ads {

class RewardInstructionsVariable final : public Core::Scriptable::GameVariableBase<RewardInstructions> {};

} // namespace Rampart::App::Ads
