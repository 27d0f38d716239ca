#pragma once
// `IBuffManager`: the buff holder of one side (the player's tower, the enemies). A
// spawner gives the enemies' holder to each actor it makes, an enemy tower passes it to
// its tower, and a tower's buff applier (TowerBuffApplier.h) reads the holder's active
// buffs whenever it applies them again. Adding and removing buffs and the holder's
// events join it with the buff managers that implement them.

#include <vector>

namespace Rampart::Battle::Buffs {

struct BuffConfig;

class IBuffManager {
public:
    virtual ~IBuffManager() = default;

    // Appends the configurations of the active buffs to `out`, in the holder's order.
    // The configurations are shared assets that live for the run. `out` is the
    // caller's list, so that asking again allocates nothing once it is large enough.
    virtual void GetBuffs(std::vector<const BuffConfig*>& out) const = 0;

protected:
    IBuffManager() = default;
    IBuffManager(const IBuffManager&) = default;
    IBuffManager& operator=(const IBuffManager&) = default;
};

} // namespace Rampart::Battle::Buffs
