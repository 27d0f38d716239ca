/*
 * Refills a fixed buffer of overlapping colliders.
 */
#include "core/triggers/BoxTrigger.h"

#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"

namespace Rampart::Core::Triggers {

void BoxTrigger::FixedUpdate() {
    // Size is halved because the query takes half extents; _count tells how many of the 50 slots
    // are current.
    _count = Engine::Physics::OverlapBoxNonAlloc(GetTransform().Position(), Size * 0.5f, _overlaps.data(),
                                                 static_cast<int>(_overlaps.size()));
}

} // namespace Rampart::Core::Triggers
