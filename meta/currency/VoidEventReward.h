#pragma once
// `VoidEventReward`: raises a VoidEvent asset (EventAssetReward.h says how the asset is
// named and found).

#include "core/scriptable/VoidEvent.h"
#include "meta/currency/EventAssetReward.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class VoidEventReward : public EventAssetReward<::Rampart::Core::Scriptable::VoidEvent> {
public:
    using EventAssetReward::EventAssetReward;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
