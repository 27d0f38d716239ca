#pragma once
// `PhysicCacheBinder`: the two query buffers that every physics query of the game
// writes into, made once for the whole run and kept in their `CacheSingle` slots.
// Results in a buffer are valid only until the next query into the same buffer, and
// their pointers only for the frame of the query (Engine::RaycastHit): a caller that
// needs them longer copies them (as `Ref`s) first.

#include "core/physics/CacheSingle.h"
#include "engine/physics/RaycastHit.h"

#include <array>

namespace Engine {
class Collider;
}

namespace Rampart::Core::Physics {

class PhysicCacheBinder {
public:
    static constexpr int RaycastHitsLenght = 50;
    static constexpr int HitCollidersLenght = 50;

    using RaycastHitBuffer = std::array<Engine::RaycastHit, RaycastHitsLenght>;
    using HitColliderBuffer = std::array<Engine::Collider*, HitCollidersLenght>;

    PhysicCacheBinder() = delete;

    // Binds both buffers into their slots. It runs by itself once, while the program is
    // being loaded (before main, so before any scene exists); calling it again binds the
    // same two buffers, which are never replaced or freed.
    static void Bind();

    // The ray-hit buffer; null only when someone has cleared its slot since Bind.
    static RaycastHitBuffer* ReadCachedRaycastHints();
    // The collider buffer, also for callers that run their own overlap test into it; null
    // only when someone has cleared its slot since Bind.
    static HitColliderBuffer* ReadCachedHitColliders();
};

} // namespace Rampart::Core::Physics
