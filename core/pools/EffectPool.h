#pragma once
// `EffectPool`: the keyed pool component of hit effects. The ammunition configurations
// name its key; effects are taken through PoolHandler::Get and go back through
// PoolUtility::ReturnToThePool.

#include "core/pools/PoolInGame.h"

#include <string>

namespace Rampart::Meta::Effects {
class EffectHandler;
}

namespace Rampart::Core::Pools {

class EffectPool final : public PoolInGame<Meta::Effects::EffectHandler> {
public:
    std::string TypeName() const override { return "EffectPool"; }
};

} // namespace Rampart::Core::Pools
