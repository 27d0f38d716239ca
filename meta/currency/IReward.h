#pragma once
// `IReward`: what is received: currency (CurrencyReward.h), a group of rewards
// (ChestReward.h), an event of the bus (CustomEventReward.h) or of an event asset
// (IntEventReward.h, VoidEventReward.h); upgrade steps are rewards too
// (meta/upgrades/Upgrade.h). Rewards are plain records held as `std::shared_ptr<IReward>`
// by the asset or component that sets them; in JSON a reward is an object whose "$type"
// names its kind, or null for none (a product may give nothing). Reading a reward field
// registers the reward kinds of this folder first; kinds of other folders register
// themselves before their assets are read.

#include "engine/json/Json.h"
#include "meta/currency/RegisteredKindsCodec.h"

#include <memory>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

class IReward {
public:
    virtual ~IReward() = default;

    virtual void TakeReward() = 0;

    // Registers the reward kinds of this folder with the polymorphic records. Done by
    // every read of a reward field; call it before reading a reward any other way.
    static void RegisterKinds();

protected:
    IReward() = default;
    IReward(const IReward&) = default;
    IReward& operator=(const IReward&) = default;
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies

template <>
struct Engine::JsonCodec<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::IReward>>
    : Corvane::Rampart::Core::Meta::Economic::Currencies::RegisteredKindsCodec<
          Corvane::Rampart::Core::Meta::Economic::Currencies::IReward> {};
