#pragma once
// `IBuffManager`: the buff holder of one side (the player's tower, the enemies), as its
// readers see it. A spawner gives the enemies' holder to each actor it makes, an enemy
// tower passes it to its tower, and a tower's buff applier (TowerBuffApplier.h) follows
// the holder's events and reads its active buffs whenever it applies them again.
// Adding and removing buffs belong to the managers (BuffManagerBase.h): nothing that
// only reads a holder adds to it.
//
// Events, raised synchronously by the holder with the buff's configuration (valid for
// the call):
// - BuffAdded: a buff joined the active buffs.
// - BuffRemoved: a buff left them, or a removal was asked for one that was not there.
// - UsingBuff: an instant buff was used; it never joins the active buffs.

#include "core/behaviours/Multicast.h"

#include <vector>

namespace Rampart::Battle::Buffs {

struct BuffConfig;

class IBuffManager {
public:
    using BuffEvent = Core::Behaviours::Multicast<IBuffManager, const BuffConfig&>;

    virtual ~IBuffManager() = default;

    BuffEvent BuffAdded;
    BuffEvent BuffRemoved;
    BuffEvent UsingBuff;

    // Appends the configurations of the active buffs to `out`, in the holder's order.
    // They live at least until the buff leaves the holder (assets for the run). `out`
    // is the caller's list, so that asking again allocates nothing once it is large
    // enough.
    virtual void GetBuffs(std::vector<const BuffConfig*>& out) const = 0;

protected:
    IBuffManager() = default;
    IBuffManager(const IBuffManager&) = default;
    IBuffManager& operator=(const IBuffManager&) = default;

    void RaiseBuffAdded(const BuffConfig& config) { BuffAdded.Raise(config); }
    void RaiseBuffRemoved(const BuffConfig& config) { BuffRemoved.Raise(config); }
    void RaiseUsingBuff(const BuffConfig& config) { UsingBuff.Raise(config); }
};

} // namespace Rampart::Battle::Buffs
