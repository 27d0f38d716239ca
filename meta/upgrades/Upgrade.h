#pragma once
// Upgrade tracks: an ordered list of upgrade steps with a current index that purchases
// or code move forward, optionally wrapping round (UpgradeIndex.h). Three holders keep a
// track (IUpgradeHolder.h): a plain one in memory (Upgrades.h), a scene component
// (KineUpgrades.h) and a shop item's saved track; a container (UpgradeContainer.h) gives
// callers a holder's steps as their own step class.
//
// `Upgrade`: one step of a track, a reward whose taking does nothing, so buying a step
// (UpgradableProduct.h) only pays its price; the holder moves the index. Subclasses carry
// the step's data and register themselves with `Engine::PolymorphicRecords<Upgrade>`
// (and with `PolymorphicRecords<IReward>` when a reward field may hold them) under their
// tag before an asset holding them is read.

#include "meta/currency/IReward.h"

#include <tuple>

namespace Rampart::Meta::Upgrades {

class Upgrade : public Corvane::Rampart::Core::Meta::Economic::Currencies::IReward {
public:
    void TakeReward() override {}

    // A step of its own has no fields; subclasses join theirs to this list.
    static constexpr auto Fields() { return std::make_tuple(); }

protected:
    Upgrade() = default;
    Upgrade(const Upgrade&) = default;
    Upgrade& operator=(const Upgrade&) = default;
};

} // namespace Rampart::Meta::Upgrades
