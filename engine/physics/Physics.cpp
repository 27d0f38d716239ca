/*
 * Checks the arguments of the static physics calls and hands them on to the world of the running
 * engine, keeping no state of its own. The queries share one path: check the shape, check the
 * origin and the buffer, then fetch the world, call its PrepareQuery and run the query on its
 * Queries. A query that is refused or cannot find anything returns 0 before the world is touched.
 * SetGravity and the layer calls turn down bad values through ContractFailed and leave the world
 * as it was.
 */
#include "engine/physics/Physics.h"

#include "engine/log/Contract.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Looked up anew on every call, so no reference is kept past the life of one Runtime. A Runtime
// must be current: there is no fallback here such as LayerMask has.
PhysicsWorld& World() {
    return Runtime::Current().Physics();
}

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The range is that of the bits in a 32-bit layer mask: 31 passes, 32 does not.
bool IsLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// The checks every query shares. On success `reach` is the distance the query covers
// (maxDistance, cut to MaxQueryDistance) and `unit` the direction at unit length. False
// when the query cannot find anything: a broken argument (logged), nothing to write to,
// a zero direction or a negative distance (quietly, as the phone engine does).
bool PrepareCast(const char* query, Vector3 origin, Vector3 direction, float maxDistance, const void* buffer,
                 int capacity, Vector3& unit, float& reach) {
    // Infinity is a valid distance because it is cut below. NaN has to be stopped here: std::min
    // would hand it on, and the last comparison would then turn the query down without a message.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        ContractFailed("Physics::{0} refused: the origin, the direction and the distance must be numbers",
                       query);
        return false;
    }
    // A null buffer is accepted with capacity 0, which then ends as a quiet false on the last
    // line.
    if (capacity < 0 || (capacity > 0 && buffer == nullptr)) {
        ContractFailed("Physics::{0} refused: capacity {1} needs a buffer of that many entries", query,
                       capacity);
        return false;
    }
    // The length of the direction plays no part in the reach: (0, 0, 5) with maxDistance 10 gives
    // unit (0, 0, 1) and reach 10, not 50.
    unit = direction.Normalized();
    reach = std::min(maxDistance, Physics::MaxQueryDistance);
    // A reach of exactly 0 passes, since a sphere or box that does not move can still report what
    // it overlaps. RaycastNonAlloc rejects that case itself.
    return capacity > 0 && unit != Vector3::Zero() && reach >= 0.0f;
}

// The counterpart of PrepareCast for queries that stay in place. Capacity 0 gives false without a
// message, while a negative one is reported as an error.
bool PrepareOverlap(const char* query, Vector3 center, const void* buffer, int capacity) {
    if (!IsFinite(center)) {
        ContractFailed("Physics::{0} refused: the centre must be finite", query);
        return false;
    }
    if (capacity < 0 || (capacity > 0 && buffer == nullptr)) {
        ContractFailed("Physics::{0} refused: capacity {1} needs a buffer of that many entries", query,
                       capacity);
        return false;
    }
    return capacity > 0;
}

bool CheckRadius(const char* query, float radius) {
    // NaN fails the first comparison and infinity the second test. Zero is allowed, because
    // PhysicsQueries raises it to MinimumShapeSize.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        ContractFailed("Physics::{0} refused: the radius {1} must be finite and not negative", query, radius);
        return false;
    }
    return true;
}

bool CheckBox(const char* query, Vector3 halfExtents, Quaternion orientation) {
    // The orientation need not have unit length, as the box queries normalise it before use.
    if (!IsFinite(halfExtents) || halfExtents.x < 0.0f || halfExtents.y < 0.0f || halfExtents.z < 0.0f ||
        !IsFinite(orientation)) {
        ContractFailed(
            "Physics::{0} refused: the half extents must be finite and not negative, the orientation "
            "finite",
            query);
        return false;
    }
    return true;
}

} // namespace

Vector3 Physics::Gravity() {
    return World().Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    if (!IsFinite(gravity)) {
        ContractFailed("Physics::SetGravity refused: the gravity must be finite");
        return;
    }
    World().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hitTriggers) {
    World().SetQueriesHitTriggers(hitTriggers);
}

bool Physics::AutoSyncTransforms() {
    return World().AutoSyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool autoSync) {
    World().SetAutoSyncTransforms(autoSync);
}

void Physics::Simulate(float step) {
    World().Simulate(step);
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}

uint64_t Physics::SyncWalkCount() {
    return World().SyncWalks();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        ContractFailed("Physics::IgnoreLayerCollision refused: layers {0} and {1} must be 0..31", layerA,
                       layerB);
        return;
    }
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) {
        ContractFailed("Physics::GetIgnoreLayerCollision refused: layers {0} and {1} must be 0..31", layerA,
                       layerB);
        return false;
    }
    // The world answers whether the layers collide, so the result is turned round. The false
    // returned above for a bad layer therefore reads as "not ignored".
    return !World().LayersCollide(layerA, layerB);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // One entry is enough, because the hits are sorted before they are cut to the capacity. With
    // no hit, `hit` keeps what the caller had in it. A refusal is logged under the name
    // RaycastNonAlloc.
    return RaycastNonAlloc(origin, direction, &hit, 1, maxDistance, layerMask, triggers) > 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.Origin, ray.Direction, &hit, 1, maxDistance, layerMask, triggers) > 0;
}

int Physics::RaycastNonAlloc(const Ray& ray, RaycastHit* hits, int capacity, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    return RaycastNonAlloc(ray.Origin, ray.Direction, hits, capacity, maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    float reach = 0.0f;
    if (!PrepareCast("RaycastNonAlloc", origin, direction, maxDistance, hits, capacity, unit, reach) ||
        reach <= 0.0f) {
        return 0;
    }
    PhysicsWorld& world = World();
    // Must come before the query runs: with AutoSyncTransforms on, it lets the world take in moved
    // transforms, which the ray would otherwise meet at their old positions.
    world.PrepareQuery();
    return world.Queries().Raycast(origin, unit, reach, layerMask, triggers, hits, capacity);
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, RaycastHit* hits,
                                int capacity, float maxDistance, int layerMask,
                                QueryTriggerInteraction triggers) {
    Vector3 unit;
    float reach = 0.0f;
    // The shape is checked first and || stops at the first failure, so one bad call logs at most
    // one message.
    if (!CheckRadius("SphereCastNonAlloc", radius) ||
        !PrepareCast("SphereCastNonAlloc", origin, direction, maxDistance, hits, capacity, unit, reach)) {
        return 0;
    }
    PhysicsWorld& world = World();
    world.PrepareQuery();
    return world.Queries().SphereCast(origin, radius, unit, reach, layerMask, triggers, hits, capacity);
}

int Physics::BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit* hits,
                             int capacity, Quaternion orientation, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    Vector3 unit;
    float reach = 0.0f;
    if (!CheckBox("BoxCastNonAlloc", halfExtents, orientation) ||
        !PrepareCast("BoxCastNonAlloc", center, direction, maxDistance, hits, capacity, unit, reach)) {
        return 0;
    }
    PhysicsWorld& world = World();
    world.PrepareQuery();
    return world.Queries().BoxCast(center, halfExtents, orientation.Normalized(), unit, reach, layerMask,
                                   triggers, hits, capacity);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius, Collider** colliders, int capacity,
                                   int layerMask, QueryTriggerInteraction triggers) {
    if (!CheckRadius("OverlapSphereNonAlloc", radius) ||
        !PrepareOverlap("OverlapSphereNonAlloc", position, colliders, capacity)) {
        return 0;
    }
    PhysicsWorld& world = World();
    world.PrepareQuery();
    // `position` is both the centre of the sphere and the point from which the colliders found are
    // ranked.
    return world.Queries().OverlapSphere(position, radius, layerMask, triggers, colliders, capacity);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, Collider** colliders, int capacity,
                                Quaternion orientation, int layerMask, QueryTriggerInteraction triggers) {
    if (!CheckBox("OverlapBoxNonAlloc", halfExtents, orientation) ||
        !PrepareOverlap("OverlapBoxNonAlloc", center, colliders, capacity)) {
        return 0;
    }
    PhysicsWorld& world = World();
    world.PrepareQuery();
    return world.Queries().OverlapBox(center, halfExtents, orientation.Normalized(), layerMask, triggers,
                                      colliders, capacity);
}

} // namespace Engine
