#pragma once
// Internal to engine/physics, a part of the world (PhysicsWorld.h). The queries behind
// `Physics`: rays and sweeps through Bullet's ray and convex sweep tests with callbacks
// that keep every hit (Bullet's own keep the closest), overlaps through the broadphase and a GJK test per
// collider. Results go to scratch storage owned here, are sorted nearest first and
// copied into the caller's buffer; the scratch only grows, so a query allocates nothing
// once it has seen its largest result.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

class btCollisionObject;
class btConvexShape;
class btTransform;

namespace Engine {

class Collider;
class PhysicsWorld;
struct ColliderState;

// One collider a query found, before it goes into the caller's buffer.
struct QueryHit {
    ColliderState* Collider;
    float Distance;
    Vector3 Point;
    Vector3 Normal;
};

class PhysicsQueries {
public:
    explicit PhysicsQueries(PhysicsWorld& world);

    // Arguments are checked by the caller (Physics.cpp): finite, direction of unit length,
    // distance in (0, MaxQueryDistance], capacity > 0 with a buffer.
    int Raycast(Vector3 origin, Vector3 direction, float distance, int layerMask,
                QueryTriggerInteraction triggers, RaycastHit* hits, int capacity);
    int SphereCast(Vector3 origin, float radius, Vector3 direction, float distance, int layerMask,
                   QueryTriggerInteraction triggers, RaycastHit* hits, int capacity);
    int BoxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                float distance, int layerMask, QueryTriggerInteraction triggers, RaycastHit* hits,
                int capacity);
    int OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers,
                      Collider** colliders, int capacity);
    int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                   QueryTriggerInteraction triggers, Collider** colliders, int capacity);

    // The filter every query applies to a collider.
    static bool Accepts(const ColliderState& collider, int layerMask, bool hitTriggers);

private:
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    int Sweep(const btConvexShape& shape, const btTransform& from, Vector3 direction, float distance,
              int layerMask, bool hitTriggers, RaycastHit* hits, int capacity);
    // Every accepted collider overlapping `shape` at `pose` into _overlaps.
    void CollectOverlaps(const btConvexShape& shape, const btTransform& pose, int layerMask,
                         bool hitTriggers);
    int EmitOverlaps(Vector3 center, Collider** colliders, int capacity);
    int EmitHits(RaycastHit* hits, int capacity);

    PhysicsWorld& _world;
    std::vector<QueryHit> _hits;
    std::vector<const btCollisionObject*> _candidates;
    std::vector<ColliderState*> _overlaps;
    std::vector<QueryHit> _overlapOrder;
};

} // namespace Engine
