/*
 * Runs ray casts, shape sweeps and overlap tests against the Bullet world and turns what it finds
 * into the engine's colliders. Rays and sweeps gather into _hits through callbacks that keep every
 * hit, and EmitHits sorts them and fills the caller's buffer. Overlaps go from a broadphase box
 * test to an exact shape test in CollectOverlaps, then through EmitOverlaps; a sweep uses the same
 * overlap step to find what it touches at its start. The lists are members reused by each query,
 * so a query overwrites the results of the one before and two must not run at once.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace Engine {
namespace {

// Whether a Bullet object may hold something the query wants; a body is looked at
// collider by collider once Bullet reports which of its children was hit.
bool ObjectMayMatch(const btCollisionObject& object, int layerMask, bool hitTriggers) {
    // A coarse filter. A body with LayerBits 0b101 passes the mask 0b100 as a whole; if the child
    // that is hit lies on layer 0, Accepts turns it down later. A lone collider or trigger gets
    // the full test at once.
    switch (PhysicsWorld::KindOf(object)) {
    case ProxyKind::StaticCollider:
    case ProxyKind::Trigger:
        return PhysicsQueries::Accepts(*static_cast<const ColliderState*>(object.getUserPointer()), layerMask,
                                       hitTriggers);
    case ProxyKind::Body:
        return (static_cast<const RigidbodyState*>(object.getUserPointer())->LayerBits &
                static_cast<uint32_t>(layerMask)) != 0;
    case ProxyKind::None:
        break;
    }
    return false;
}

// A local normal is turned by the object's rotation alone, since its position means nothing to a
// direction. A normal of almost zero length is returned as it is, because dividing by that length
// would give a meaningless direction.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    btVector3 world = inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
    return world.fuzzyZero() ? world : world.normalized();
}

// Bullet's own callbacks keep the closest hit: they lower m_closestHitFraction, below
// which Bullet reports nothing more. These never lower it, so every hit arrives.
class AllHitsRay final : public btCollisionWorld::RayResultCallback {
public:
    AllHitsRay(const PhysicsWorld& world, std::vector<QueryHit>& hits, const btVector3& from,
               const btVector3& to, float length, int layerMask, bool hitTriggers)
        : _world(world), _hits(hits), _from(from), _to(to), _length(length), _layerMask(layerMask),
          _hitTriggers(hitTriggers) {}

    // Bullet asks this per broadphase proxy before the costly shape test. The override replaces
    // Bullet's own filter by collision groups, so the query's mask and trigger setting decide
    // alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(*static_cast<const btCollisionObject*>(proxy->m_clientObject), _layerMask,
                              _hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the index of the child that was hit in
        // m_triangleIndex. Without shape info there is no child to name, and -1 is passed to
        // ColliderAt.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* collider = _world.ColliderAt(result.m_collisionObject, child);
        if (collider && PhysicsQueries::Accepts(*collider, _layerMask, _hitTriggers)) {
            // The hit fraction runs from 0 at _from to 1 at _to. With a length of 50, a fraction
            // of 0.2 gives a point a fifth of the way along and a distance of 10.
            btVector3 point = _from.lerp(_to, result.m_hitFraction);
            _hits.push_back({collider, result.m_hitFraction * _length, FromBullet(point),
                             FromBullet(WorldNormal(*result.m_collisionObject, result.m_hitNormalLocal,
                                                    normalInWorldSpace))});
        }
        // Returning the unchanged fraction keeps the full length of the ray open for further hits.
        return m_closestHitFraction;
    }

private:
    const PhysicsWorld& _world;
    // The query's own list, filled while rayTest runs; the callback only borrows it and must not
    // outlive the query.
    std::vector<QueryHit>& _hits;
    btVector3 _from;
    btVector3 _to;
    float _length;
    int _layerMask;
    bool _hitTriggers;
};

// The sweep's version of AllHitsRay. It also knows which colliders the shape overlapped at the
// start and leaves those out.
class AllHitsSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    AllHitsSweep(const PhysicsWorld& world, std::vector<QueryHit>& hits,
                 const std::vector<ColliderState*>& atStart, Vector3 direction, float length, int layerMask,
                 bool hitTriggers)
        : _world(world), _hits(hits), _atStart(atStart), _direction(direction), _length(length),
          _layerMask(layerMask), _hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayMatch(*static_cast<const btCollisionObject*>(proxy->m_clientObject), _layerMask,
                              _hitTriggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderState* collider = _world.ColliderAt(result.m_hitCollisionObject, child);
        // Sweep has already entered the colliders in _atStart at distance 0; without this test
        // they could appear twice in the result.
        if (!collider || !PhysicsQueries::Accepts(*collider, _layerMask, _hitTriggers) ||
            std::find(_atStart.begin(), _atStart.end(), collider) != _atStart.end()) {
            return m_closestHitFraction;
        }
        if (result.m_hitFraction <= 0.0f) {
            // Touching at the start: reported as the overlaps are.
            _hits.push_back({collider, 0.0f, Vector3::Zero(), -_direction});
        } else {
            // Despite its name, m_hitPointLocal comes from Bullet's convex sweep in world space,
            // so only the normal goes through a conversion.
            _hits.push_back({collider, result.m_hitFraction * _length, FromBullet(result.m_hitPointLocal),
                             FromBullet(WorldNormal(*result.m_hitCollisionObject, result.m_hitNormalLocal,
                                                    normalInWorldSpace))});
        }
        return m_closestHitFraction;
    }

private:
    const PhysicsWorld& _world;
    std::vector<QueryHit>& _hits;
    // Refers to the _overlaps list of PhysicsQueries, which must therefore stay unchanged while
    // the sweep runs.
    const std::vector<ColliderState*>& _atStart;
    Vector3 _direction;
    float _length;
    int _layerMask;
    bool _hitTriggers;
};

// Only notes the objects whose bounding boxes meet the query's box. The exact tests follow once
// the broadphase walk is over.
class CandidateCollector final : public btBroadphaseAabbCallback {
public:
    explicit CandidateCollector(std::vector<const btCollisionObject*>& candidates)
        : _candidates(candidates) {}

    bool process(const btBroadphaseProxy* proxy) override {
        _candidates.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    std::vector<const btCollisionObject*>& _candidates;
};

// Bullet's GJK detector measures the gap between two convex shapes, and the penetration solver
// supplies a negative distance when they are inside each other. A gap of 0.2 gives false; 0 (just
// touching) and -0.1 give true. No result counts as apart.
bool ShapesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, &b, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    return result.m_hasResult && result.m_distance <= 0.0f;
}

// Nearest first; equal distances (overlaps at the start of a sweep) in creation order,
// so that the same scene always answers the same way.
bool NearerFirst(const QueryHit& a, const QueryHit& b) {
    // Compared exactly, without a tolerance: "almost equal" would not be a consistent order, which
    // std::sort requires.
    if (a.Distance != b.Distance) {
        return a.Distance < b.Distance;
    }
    return a.Collider->Owner->InstanceId() < b.Collider->Owner->InstanceId();
}

} // namespace

// The scratch lists start with room for 64 entries. Clearing a vector keeps its storage, so later
// queries allocate only when a result outgrows what was reached before.
PhysicsQueries::PhysicsQueries(PhysicsWorld& world) : _world(world) {
    _hits.reserve(64);
    _candidates.reserve(64);
    _overlaps.reserve(64);
    _overlapOrder.reserve(64);
}

// The final word on a single collider, shared by all queries. With the mask ~(1 << 2), layer 2
// shifts a 0 into the lowest bit and is refused, while layer 3 shifts in a 1 and passes. The shift
// needs Layer to be within 0..31.
bool PhysicsQueries::Accepts(const ColliderState& collider, int layerMask, bool hitTriggers) {
    return collider.InWorld && ((static_cast<uint32_t>(layerMask) >> collider.Layer) & 1u) != 0 &&
           (hitTriggers || !collider.Trigger);
}

// UseGlobal reads the world's setting at each query, so a change counts from the next one. Of the
// explicit values, only Collide reports triggers.
bool PhysicsQueries::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::UseGlobal ? _world.QueriesHitTriggers()
                                                          : triggers == QueryTriggerInteraction::Collide;
}

// `direction` must have unit length, which Physics sees to: the hit distance is the fraction times
// `distance`, and that is right only if the end point lies exactly `distance` away.
int PhysicsQueries::Raycast(Vector3 origin, Vector3 direction, float distance, int layerMask,
                            QueryTriggerInteraction triggers, RaycastHit* hits, int capacity) {
    _hits.clear();
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + direction * distance);
    AllHitsRay callback(_world, _hits, from, to, distance, layerMask, HitsTriggers(triggers));
    _world.Bullet().rayTest(from, to, callback);
    return EmitHits(hits, capacity);
}

int PhysicsQueries::SphereCast(Vector3 origin, float radius, Vector3 direction, float distance, int layerMask,
                               QueryTriggerInteraction triggers, RaycastHit* hits, int capacity) {
    // A radius of 0 is raised to MinimumShapeSize, so that Bullet gets a shape with some extent.
    btSphereShape sphere(std::max(radius, MinimumShapeSize));
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    return Sweep(sphere, from, direction, distance, layerMask, HitsTriggers(triggers), hits, capacity);
}

int PhysicsQueries::BoxCast(Vector3 center, Vector3 halfExtents, Quaternion orientation, Vector3 direction,
                            float distance, int layerMask, QueryTriggerInteraction triggers, RaycastHit* hits,
                            int capacity) {
    // The minimum applies to each axis on its own: half extents (1, 0, 1) keep their width and
    // depth, and only the flat axis is raised.
    btBoxShape box(ToBullet(Vector3::Max(halfExtents, Vector3::One() * MinimumShapeSize)));
    btTransform from(ToBullet(orientation), ToBullet(center));
    return Sweep(box, from, direction, distance, layerMask, HitsTriggers(triggers), hits, capacity);
}

int PhysicsQueries::Sweep(const btConvexShape& shape, const btTransform& from, Vector3 direction,
                          float distance, int layerMask, bool hitTriggers, RaycastHit* hits, int capacity) {
    // Bullet's sweep reports a shape it starts inside only sometimes (when it can find a
    // way out); the overlap test finds them all.
    CollectOverlaps(shape, from, layerMask, hitTriggers);
    _hits.clear();
    // These entries have distance 0, so sorting puts them ahead of everything met on the way.
    for (ColliderState* collider : _overlaps) {
        _hits.push_back({collider, 0.0f, Vector3::Zero(), -direction});
    }
    // With distance 0 the overlaps are the whole answer, and there is no path to sweep.
    if (distance > 0.0f) {
        btTransform to = from;
        // Only the origin changes, so the shape slides along without turning.
        to.setOrigin(from.getOrigin() + ToBullet(direction * distance));
        AllHitsSweep callback(_world, _hits, _overlaps, direction, distance, layerMask, hitTriggers);
        _world.Bullet().convexSweepTest(&shape, from, to, callback, 0.0f);
    }
    return EmitHits(hits, capacity);
}

int PhysicsQueries::OverlapSphere(Vector3 center, float radius, int layerMask,
                                  QueryTriggerInteraction triggers, Collider** colliders, int capacity) {
    btSphereShape sphere(std::max(radius, MinimumShapeSize));
    // Leaves its result in _overlaps, which EmitOverlaps reads next; no other query may come
    // between the two calls.
    CollectOverlaps(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), layerMask,
                    HitsTriggers(triggers));
    return EmitOverlaps(center, colliders, capacity);
}

int PhysicsQueries::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                               QueryTriggerInteraction triggers, Collider** colliders, int capacity) {
    btBoxShape box(ToBullet(Vector3::Max(halfExtents, Vector3::One() * MinimumShapeSize)));
    CollectOverlaps(box, btTransform(ToBullet(orientation), ToBullet(center)), layerMask,
                    HitsTriggers(triggers));
    return EmitOverlaps(center, colliders, capacity);
}

// Works in two stages: the broadphase gives the objects whose boxes meet the shape's box, then
// ShapesOverlap tests each collider that Accepts lets through. The second stage is needed because
// boxes can meet where the shapes do not, as at the corner of a sphere's box.
void PhysicsQueries::CollectOverlaps(const btConvexShape& shape, const btTransform& pose, int layerMask,
                                     bool hitTriggers) {
    _overlaps.clear();
    _candidates.clear();
    btVector3 min, max;
    // The box is taken in world space with the shape's rotation included, as the broadphase needs
    // it.
    shape.getAabb(pose, min, max);
    CandidateCollector collector(_candidates);
    _world.Broadphase().aabbTest(min, max, collector);
    for (const btCollisionObject* object : _candidates) {
        switch (PhysicsWorld::KindOf(*object)) {
        case ProxyKind::StaticCollider:
        case ProxyKind::Trigger: {
            auto* collider = static_cast<ColliderState*>(object->getUserPointer());
            if (Accepts(*collider, layerMask, hitTriggers) &&
                ShapesOverlap(shape, pose, *collider->Shape, object->getWorldTransform())) {
                _overlaps.push_back(collider);
            }
            break;
        }
        case ProxyKind::Body: {
            const auto* body = static_cast<const RigidbodyState*>(object->getUserPointer());
            // Child i of the body's compound shape is taken to be Solids[i], so the two lists must
            // keep the same order. Each child is tested separately, and one body can therefore add
            // several colliders.
            for (size_t i = 0; i < body->Solids.size(); ++i) {
                ColliderState* solid = body->Solids[i];
                // A child's pose is stored relative to its body. With an unrotated body at (10, 0,
                // 0) and a child at (0, 1, 0), the product places the child at (10, 1, 0).
                if (Accepts(*solid, layerMask, hitTriggers) &&
                    ShapesOverlap(shape, pose, *solid->Shape,
                                  object->getWorldTransform() *
                                      body->Shape.getChildTransform(static_cast<int>(i)))) {
                    _overlaps.push_back(solid);
                }
            }
            break;
        }
        case ProxyKind::None:
            break;
        }
    }
}

// Wraps the overlaps as QueryHit entries so that they can share NearerFirst with the casts. Point
// and normal are filled with zeros, as only the collider and its distance are used.
int PhysicsQueries::EmitOverlaps(Vector3 center, Collider** colliders, int capacity) {
    _overlapOrder.clear();
    for (ColliderState* collider : _overlaps) {
        float distance = Vector3::Distance(center, collider->Geometry.ClosestPoint(center));
        _overlapOrder.push_back({collider, distance, Vector3::Zero(), Vector3::Zero()});
    }
    std::sort(_overlapOrder.begin(), _overlapOrder.end(), NearerFirst);
    // Cut after sorting, so the nearest survive: five colliders found with capacity 3 write three
    // entries and return 3. The return value is the number written, not the number found.
    int count = std::min(capacity, static_cast<int>(_overlapOrder.size()));
    for (int i = 0; i < count; ++i) {
        colliders[i] = _overlapOrder[static_cast<size_t>(i)].Collider->Owner;
    }
    return count;
}

// Sorts _hits in place and copies out at most `capacity` of them. Entries of the buffer beyond the
// returned count are left untouched.
int PhysicsQueries::EmitHits(RaycastHit* hits, int capacity) {
    std::sort(_hits.begin(), _hits.end(), NearerFirst);
    int count = std::min(capacity, static_cast<int>(_hits.size()));
    for (int i = 0; i < count; ++i) {
        const QueryHit& found = _hits[static_cast<size_t>(i)];
        RaycastHit& hit = hits[i];
        hit.Collider = found.Collider->Owner;
        // A collider without a body gives a null Rigidbody, which callers have to expect.
        hit.Rigidbody = found.Collider->Body ? found.Collider->Body->Owner : nullptr;
        // The body's transform takes precedence: a hit on a collider that belongs to a body
        // reports the body's transform, even if the collider sits on another object. Rigidbody
        // must be set first, as this line reads it.
        hit.Transform = hit.Rigidbody ? &hit.Rigidbody->GetTransform() : &hit.Collider->GetTransform();
        hit.Point = found.Point;
        hit.Normal = found.Normal;
        hit.Distance = found.Distance;
    }
    return count;
}

} // namespace Engine
