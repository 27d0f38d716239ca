#include "core/physics/PhysicCacheBinder.h"

namespace Rampart::Core::Physics {

namespace {

// Static storage: made before anything can query and alive until the process ends.
PhysicCacheBinder::RaycastHitBuffer raycastHits{};
PhysicCacheBinder::HitColliderBuffer hitColliders{};

// The start-up hook: binds while the program is loaded. The slots are constant-
// initialised to null, so the order against other dynamic initialisers does not matter;
// this file is always linked in, since every query reads the buffers through it.
const bool buffersBound = (PhysicCacheBinder::Bind(), true);

} // namespace

void PhysicCacheBinder::Bind() {
    CacheSingle<RaycastHitBuffer*>::Bind(&raycastHits);
    CacheSingle<HitColliderBuffer*>::Bind(&hitColliders);
}

PhysicCacheBinder::RaycastHitBuffer* PhysicCacheBinder::ReadCachedRaycastHints() {
    return CacheSingle<RaycastHitBuffer*>::Read();
}

PhysicCacheBinder::HitColliderBuffer* PhysicCacheBinder::ReadCachedHitColliders() {
    return CacheSingle<HitColliderBuffer*>::Read();
}

} // namespace Rampart::Core::Physics
