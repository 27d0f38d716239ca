#include "core/statemachine/FreeSphereCondition.h"

#include "engine/physics/Physics.h"

namespace Misc::StateMachines {

bool FreeSphereCondition::IsMet(Engine::Vector3 position) {
    // One hit is enough to answer; a buffer of one keeps the query free of allocation.
    Engine::Collider* hit = nullptr;
    const int count = Engine::Physics::OverlapSphereNonAlloc(position, _radius, &hit, 1, _layer,
                                                             Engine::QueryTriggerInteraction::Ignore);
    return count == 0;
}

} // namespace Misc::StateMachines
