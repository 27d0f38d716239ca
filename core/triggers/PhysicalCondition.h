#pragma once
// `PhysicalCondition`: a test of a collider that a physical trigger or a trigger volume
// runs before it acts; chosen and filled in the builder, owned by its trigger.

#include "core/statemachine/GenericCondition.h"

#include <memory>

namespace Engine {
class Collider;
}

namespace Rampart::Core::Triggers {

class PhysicalCondition : public ::Misc::StateMachines::GenericCondition<Engine::Collider&> {
public:
    bool IsMet(Engine::Collider& collider) override = 0;
};

using PhysicalConditionPtr = std::unique_ptr<PhysicalCondition>;

} // namespace Rampart::Core::Triggers
