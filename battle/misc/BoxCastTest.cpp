/*
 * Sweeps a box through the physics scene from a chosen transform and logs what it meets.
 */
#include "battle/misc/BoxCastTest.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <cstddef>

namespace Corvane::Rampart {

void BoxCastTest::TestRaycast() {
    const Engine::Transform* center = _center.Get();
    if (center == nullptr) {
        Engine::Log::Warning("BoxCastTest on '{0}': no centre is set; set _center to cast from it", Name());
        return;
    }
    // The cast is given half sizes, so a full size of 1 goes in as 0.5 on each axis. HitCapacity
    // limits the hits to the length of _hits, which bounds the loop below.
    const int count =
        Engine::Physics::BoxCastNonAlloc(center->Position(), _extends * 0.5f, center->Forward(), _hits.data(),
                                         HitCapacity, center->Rotation(), _maxDistance);
    Engine::Log::Info("HitCounts: {0}", count);
    for (int index = 0; index < count; ++index) {
        Engine::Log::Info("HitInfo {0}", _hits[static_cast<std::size_t>(index)].Collider->Name());
    }
}

} // namespace Corvane::Rampart
