#pragma once
// `IntEventReward`: raises an IntEvent asset with the integer set on it
// (EventAssetReward.h says how the asset is named and found).

#include "core/scriptable/IntEvent.h"
#include "meta/currency/EventAssetReward.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class IntEventReward : public EventAssetReward<::Rampart::Core::Scriptable::IntEvent> {
public:
    using EventAssetReward::EventAssetReward;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
