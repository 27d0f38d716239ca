#pragma once
// `IConstructorHandler`: what the block shop, the tap placer and the loot-box slots ask
// of the tower constructor: a new module to drag onto the grid, and whether a drag is
// being placed. The tap placement's operations (the possible tiles of a kind, the root
// tile of a tap, the placement itself) join it with the tap placer.

#include "battle/tower/BlockInfo.h"
#include "engine/math/Vector3.h"

namespace Rampart::Battle::Tower {
class TowerPart;
}

namespace Corvane::Rampart::Core::Constructor {

class IConstructorHandler {
public:
    virtual ~IConstructorHandler() = default;

    // A new module of `blockInfo`'s kind and level at `position` (world), already
    // following the pointer; it joins the tower only once it is placed. Null when the
    // kind has no catalogue entry or its template cannot be made (logged).
    virtual ::Rampart::Battle::Tower::TowerPart* CreateBlock(::Rampart::Battle::Tower::BlockInfo blockInfo,
                                                             Engine::Vector3 position) = 0;
    // A drag is being placed.
    virtual bool IsPlacingBlock() const = 0;

protected:
    IConstructorHandler() = default;
    IConstructorHandler(const IConstructorHandler&) = default;
    IConstructorHandler& operator=(const IConstructorHandler&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
