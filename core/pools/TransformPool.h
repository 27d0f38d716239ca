#pragma once
// `TransformPool`: a pool component of plain objects, handed out as their
// transforms; taken and returned either by key or through the component.

#include "core/pools/PoolInGame.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Pools {

class TransformPool final : public PoolInGame<Engine::Transform> {
public:
    std::string TypeName() const override { return "TransformPool"; }
};

} // namespace Rampart::Core::Pools
