#pragma once
// Physics: rigid bodies (`Rigidbody`), box, sphere and capsule colliders with their
// surfaces (`PhysicsMaterial`), character joints (`CharacterJoint`, its limits
// `SoftJointLimit`), triggers, 32 layers with a collision matrix (`LayerMask`, the
// settings file of PhysicsSettings.h), contact and trigger callbacks, and queries that
// fill the caller's buffer. `Physics` below is the static way in; it works on the
// physics world of the running engine, which the engine makes on first use and steps in
// every fixed step, before the components' FixedUpdate. The callbacks of a step
// (Component::OnCollision*, OnTrigger*) are delivered at its end.
//
// Owns the physics world of each Runtime and everything in it. Uses the object model
// (components, transforms, Refs), the resources and JSON records for its settings, and
// the log; Bullet 3 stays inside its .cpp files and private headers.
//
// Queries: every hit is reported (not only the first), nearest first; when there are
// more than the buffer holds, the nearest are kept. Before a query the world is brought
// up to date with transforms moved since the last step (unless AutoSyncTransforms is
// off). Queries do not allocate once the world's scratch storage has grown to the
// largest result seen. Main thread only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SoftJointLimit.h"
#include "engine/physics/SphereCollider.h"

#include <cstdint>
#include <limits>

namespace Engine {

class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The farthest any query reaches (metres); longer distances, Infinity among them, are
    // cut to it.
    static constexpr float MaxQueryDistance = 100000.0f;

    // Metres per second squared; (0, -9.81, 0) unless the settings file says otherwise.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // What QueryTriggerInteraction::UseGlobal means: true reports triggers.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);
    // On: queries first call SyncTransforms.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);

    // Advances the world by `step` seconds (> 0) and delivers the step's callbacks. The
    // engine does this every fixed step; tests call it to step by hand. Refused (logged)
    // from inside a contact callback.
    static void Simulate(float step);
    // Brings the world up to date with transforms moved and colliders changed since the
    // last step, so that a query sees them.
    static void SyncTransforms();
    // How many syncs (by SyncTransforms, a query or a step) had something to look at and
    // walked every body and collider; a sync with nothing moved or changed since the last
    // walk costs one comparison and is not counted. For tests and benchmarks.
    static uint64_t SyncWalkCount();

    // Whether objects on layers a and b (0..31) collide; a layer out of range is refused.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The nearest hit along the ray, if any. A ray that starts inside a collider does not
    // hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider along the ray into `hits` (at most `capacity`, nearest first); the count.
    static int RaycastNonAlloc(const Ray& ray, RaycastHit* hits, int capacity, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int RaycastNonAlloc(Vector3 origin, Vector3 direction, RaycastHit* hits, int capacity,
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider a sphere of `radius` meets on its way from `origin` along `direction`.
    // Colliders it already overlaps at the start are hits at distance 0, with the zero
    // vector as point and the normal opposite to `direction`.
    static int SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, RaycastHit* hits,
                                  int capacity, float maxDistance = Infinity,
                                  int layerMask = DefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same for a box of `halfExtents` turned by `orientation`, starting at `center`.
    static int BoxCastNonAlloc(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit* hits,
                               int capacity, Quaternion orientation = Quaternion::Identity(),
                               float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider touching or inside the sphere (or the box), nearest first by the
    // distance from the centre to the collider's closest point; the count.
    static int OverlapSphereNonAlloc(Vector3 position, float radius, Collider** colliders, int capacity,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, Collider** colliders, int capacity,
                                  Quaternion orientation = Quaternion::Identity(), int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Engine
