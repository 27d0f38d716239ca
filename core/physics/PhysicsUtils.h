#pragma once
// Physics utilities: the one place where the game asks the engine's physics for hits
// without allocating, and the one place where weapon damage reaches a hittable object.
//
// Every query writes into one of the two shared 50-entry buffers of PhysicCacheBinder
// (ray hits for the casts, colliders for the overlaps) and then calls the caller's
// action once per hit collider, in the order the engine filled the buffer; hits past
// the 50th are dropped without notice. The walk runs over a copy of the results taken
// before the first action call, so an action (or a death handler run by the area
// damage) may query again without disturbing the walk in progress; the buffer itself
// holds the newest query's results. The damage functions turn a collider, or every
// collider in a sphere, into `DamageableLight::TryDealDamage` after a layer test.
//
// This folder owns the query buffers, the per-type cache slots (CacheSingle, CacheMany)
// and the layer-mask tests (LayerUtils). It uses the engine's physics and objects, the
// scene-object extensions, and the damageable objects of combat/damage, which the
// damage functions call by design. Main thread only; nothing here allocates.

#include "combat/damage/IDamageParameter.h"
#include "combat/damage/Team.h"
#include "core/physics/ColliderAction.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

namespace Engine {
class Collider;
}

namespace Rampart::Core::Physics {

class PhysicsUtils {
public:
    PhysicsUtils() = delete;

    // The casts report into the ray-hit buffer, the overlap into the collider buffer.
    // Distances in metres; the engine cuts anything beyond Engine::Physics::MaxQueryDistance.
    // Whether triggers are reported follows the project-wide physics setting.
    static void RaycastNonAlloc(const Engine::Ray& ray, float maxDistance, Engine::LayerMask layerMask,
                                ColliderAction action);
    static void RaycastNonAlloc(Engine::Vector3 startPoint, Engine::Vector3 dir, float maxDistance,
                                Engine::LayerMask layerMask, ColliderAction action);
    // `extends` is the box's full size; the box is never rotated.
    static void BoxRaycastNonAlloc(Engine::Vector3 startPoint, Engine::Vector3 dir, Engine::Vector3 extends,
                                   float maxDistance, Engine::LayerMask layerMask, ColliderAction action);
    static void SphereCastNonAlloc(Engine::Vector3 startPoint, float radius, Engine::Vector3 dir,
                                   float maxDistance, Engine::LayerMask layerMask, ColliderAction action);
    static void OverlapSphereCastNonAlloc(Engine::Vector3 startPoint, float radius,
                                          Engine::LayerMask layerMask, ColliderAction action);

    // Offers the damage to the DamageableLight of the body the collider belongs to (a
    // child collider counts for its body). False, with no side effect, when the
    // collider's object is outside the mask, it has no body, or the body carries no
    // DamageableLight; otherwise what TryDealDamage answers. Configured float damage is
    // converted with Combat::Damage::DamageUtils::ToDamage first.
    static bool TryDealSingleDamage(Engine::Collider& collider, int damage, Combat::Damage::Team team,
                                    Engine::LayerMask layerMask, Combat::Damage::DamageParameters parameters);
    // One TryDealSingleDamage per collider overlapping the sphere (a body with two
    // colliders inside is offered the damage twice), each with the same parameters. True
    // when every attempt was accepted, also when the sphere overlaps nothing. Colliders
    // destroyed by an earlier attempt's handlers are skipped and do not count against the
    // result. False, logged, when the collider buffer is missing.
    static bool TryDealOverlapAOEDamage(Engine::Vector3 position, float radius, int damage,
                                        Combat::Damage::Team team, Engine::LayerMask layerMask,
                                        Combat::Damage::DamageParameters parameters);

    // The surface normal where a ray from pos along dir first meets the mask, with no
    // distance limit; the zero vector when it meets nothing.
    static Engine::Vector3 GetHitNormal(Engine::Vector3 pos, Engine::Vector3 dir,
                                        Engine::LayerMask layerMask);
};

} // namespace Rampart::Core::Physics
