#pragma once
// `RewardInstructionsReference`: a rewarded-advertisement request given as a constant or by a
// `RewardInstructionsVariable`.

#include "app/ads/RewardInstructionsVariable.h"
#include "core/scriptable/GameReferenceBase.h"

namespace Rampart::App::Ads {

class RewardInstructionsReference final
    : public Core::Scriptable::GameReferenceBase<RewardInstructions, RewardInstructionsVariable> {
public:
    using GameReferenceBase::GameReferenceBase;
};

} // namespace Rampart::App::Ads
