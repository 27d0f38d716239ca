#pragma once
// `BulletPool`: the keyed pool component of fired ammunition. The ammunition
// configurations name its key; projectiles are taken through PoolHandler::Get and go
// back through PoolHandler::Return.

#include "core/pools/PoolInGame.h"

#include <string>

namespace Rampart::Combat::Ammo {
class AmmoHandler;
}

namespace Rampart::Core::Pools {

class BulletPool final : public PoolInGame<Combat::Ammo::AmmoHandler> {
public:
    std::string TypeName() const override { return "BulletPool"; }
};

} // namespace Rampart::Core::Pools
