#pragma once
// `IBuffManager`: the buff holder of one side (the player's tower, the enemies). So far
// it is only handed on: a spawner gives the enemies' holder to each actor it makes, and
// an enemy tower passes it to its tower. The holder's operations (adding, removing and
// listing buffs, and their events) join it with the buff managers that implement them.

namespace Rampart::Battle::Buffs {

class IBuffManager {
public:
    virtual ~IBuffManager() = default;

protected:
    IBuffManager() = default;
    IBuffManager(const IBuffManager&) = default;
    IBuffManager& operator=(const IBuffManager&) = default;
};

} // namespace Rampart::Battle::Buffs
