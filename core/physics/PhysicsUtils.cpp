/*
 * Runs the engine's casts and overlaps into shared result buffers, hands the colliders found to a
 * callback, and deals damage to one collider or to those inside a sphere. A buffered query fetches
 * its buffer and gives up if none is bound, lets the engine fill it, copies the results into a
 * local snapshot, and only then runs caller or damage code. That order matters because such code
 * may start another query that refills the same buffer. Area damage walks its snapshot itself,
 * since it must combine the answers and leave out colliders awaiting destruction. The
 * surface-normal lookup uses a local hit and needs no buffer.
 */
#include "core/physics/PhysicsUtils.h"

#include "combat/damage/DamageableLight.h"
#include "core/physics/LayerUtils.h"
#include "core/physics/PhysicCacheBinder.h"
#include "engine/log/Contract.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

namespace Rampart::Core::Physics {

namespace {

using Combat::Damage::DamageableLight;
using Combat::Damage::DamageParameters;
using Combat::Damage::Team;

// A query's results, held as Refs on the stack: the walk over them survives a nested
// query into the shared buffer, and a collider that is gone reads as empty.
template <int Capacity>
class ColliderSnapshot {
public:
    // Must run before any action or damage handler, while the buffer still holds this query's
    // hits. Only the collider is kept; the hit's normal and other data are dropped.
    void Take(const Engine::RaycastHit* hits, int count) {
        // Keeps the loop inside both arrays: with a capacity of 50, a count of 70 keeps 50 and a
        // count of -1 keeps none.
        _count = std::clamp(count, 0, Capacity);
        for (int i = 0; i < _count; ++i) {
            _colliders[static_cast<std::size_t>(i)] = Engine::Ref<Engine::Collider>(hits[i].Collider);
        }
    }
    // The overlap form: the engine fills a plain array of collider pointers here, so each is
    // wrapped directly.
    void Take(Engine::Collider* const* colliders, int count) {
        _count = std::clamp(count, 0, Capacity);
        for (int i = 0; i < _count; ++i) {
            _colliders[static_cast<std::size_t>(i)] = Engine::Ref<Engine::Collider>(colliders[i]);
        }
    }
    int Count() const { return _count; }
    // Null once the collider is gone, so callers test the result. The index is not checked and
    // must lie in 0 to Count() - 1.
    Engine::Collider* At(int index) const { return _colliders[static_cast<std::size_t>(index)].Get(); }

    // An empty action makes this do nothing, though the engine query has already run and refilled
    // the shared buffer.
    void Report(const ColliderAction& action) const {
        if (!action) {
            return;
        }
        for (int i = 0; i < _count; ++i) {
            // Resolved just before its own call, so a collider that has gone since the snapshot
            // was taken is skipped. One merely marked for destruction can still reach the action.
            if (Engine::Collider* collider = At(i)) {
                action(*collider);
            }
        }
    }

private:
    std::array<Engine::Ref<Engine::Collider>, Capacity> _colliders{};
    // Bounds the valid entries. A second, shorter Take leaves old Refs beyond it, which Count and
    // Report do not reach.
    int _count = 0;
};

using RayHitSnapshot = ColliderSnapshot<PhysicCacheBinder::RaycastHitsLenght>;
using OverlapSnapshot = ColliderSnapshot<PhysicCacheBinder::HitCollidersLenght>;

// Reports an unbound buffer under the public query's name and passes the null on, so each caller
// must test it before touching the engine.
PhysicCacheBinder::RaycastHitBuffer* RayHitBuffer(const char* query) {
    PhysicCacheBinder::RaycastHitBuffer* buffer = PhysicCacheBinder::ReadCachedRaycastHints();
    if (buffer == nullptr) {
        Engine::ContractFailed("PhysicsUtils::{0} refused: the ray-hit buffer is not bound; call "
                               "PhysicCacheBinder::Bind after clearing its slot",
                               query);
    }
    return buffer;
}

// The overlap counterpart of RayHitBuffer. The two slots are separate: a missing collider buffer
// stops overlaps and area damage but not the casts.
PhysicCacheBinder::HitColliderBuffer* ColliderBuffer(const char* query) {
    PhysicCacheBinder::HitColliderBuffer* buffer = PhysicCacheBinder::ReadCachedHitColliders();
    if (buffer == nullptr) {
        Engine::ContractFailed("PhysicsUtils::{0} refused: the collider buffer is not bound; call "
                               "PhysicCacheBinder::Bind after clearing its slot",
                               query);
    }
    return buffer;
}

// Destroy is deferred to the end of the frame, and destroying an object marks only the
// object itself, so a collider is on its way out when it or any object above it is.
bool IsBeingDestroyed(const Engine::Collider& collider) {
    if (collider.IsDestroying()) {
        return true;
    }
    // Starts at the collider's own object and climbs until Parent() is null. For a collider on a
    // hand under an arm under a body, marking only the body is found on the third step.
    for (const Engine::SceneObject* object = &collider.GetSceneObject(); object != nullptr;
         object = object->Parent()) {
        if (object->IsDestroying()) {
            return true;
        }
    }
    return false;
}

} // namespace

void PhysicsUtils::RaycastNonAlloc(const Engine::Ray& ray, float maxDistance, Engine::LayerMask layerMask,
                                   ColliderAction action) {
    PhysicCacheBinder::RaycastHitBuffer* buffer = RayHitBuffer("RaycastNonAlloc");
    if (buffer == nullptr) {
        return;
    }
    const int count = Engine::Physics::RaycastNonAlloc(
        ray, buffer->data(), PhysicCacheBinder::RaycastHitsLenght, maxDistance, layerMask);
    RayHitSnapshot snapshot;
    snapshot.Take(buffer->data(), count);
    snapshot.Report(action);
}

// Forwards to the Ray overload, so an unbound buffer is reported once, under the same query name.
void PhysicsUtils::RaycastNonAlloc(Engine::Vector3 startPoint, Engine::Vector3 dir, float maxDistance,
                                   Engine::LayerMask layerMask, ColliderAction action) {
    RaycastNonAlloc(Engine::Ray(startPoint, dir), maxDistance, layerMask, action);
}

void PhysicsUtils::BoxRaycastNonAlloc(Engine::Vector3 startPoint, Engine::Vector3 dir,
                                      Engine::Vector3 extends, float maxDistance, Engine::LayerMask layerMask,
                                      ColliderAction action) {
    PhysicCacheBinder::RaycastHitBuffer* buffer = RayHitBuffer("BoxRaycastNonAlloc");
    if (buffer == nullptr) {
        return;
    }
    // The engine takes half extents, measured from the centre, while callers pass the full size:
    // (2, 4, 6) becomes (1, 2, 3).
    const int count = Engine::Physics::BoxCastNonAlloc(
        startPoint, extends * 0.5f, dir, buffer->data(), PhysicCacheBinder::RaycastHitsLenght,
        Engine::Quaternion::Identity(), maxDistance, layerMask);
    RayHitSnapshot snapshot;
    snapshot.Take(buffer->data(), count);
    snapshot.Report(action);
}

void PhysicsUtils::SphereCastNonAlloc(Engine::Vector3 startPoint, float radius, Engine::Vector3 dir,
                                      float maxDistance, Engine::LayerMask layerMask, ColliderAction action) {
    PhysicCacheBinder::RaycastHitBuffer* buffer = RayHitBuffer("SphereCastNonAlloc");
    if (buffer == nullptr) {
        return;
    }
    const int count =
        Engine::Physics::SphereCastNonAlloc(startPoint, radius, dir, buffer->data(),
                                            PhysicCacheBinder::RaycastHitsLenght, maxDistance, layerMask);
    RayHitSnapshot snapshot;
    snapshot.Take(buffer->data(), count);
    snapshot.Report(action);
}

void PhysicsUtils::OverlapSphereCastNonAlloc(Engine::Vector3 startPoint, float radius,
                                             Engine::LayerMask layerMask, ColliderAction action) {
    PhysicCacheBinder::HitColliderBuffer* buffer = ColliderBuffer("OverlapSphereCastNonAlloc");
    if (buffer == nullptr) {
        return;
    }
    const int count = Engine::Physics::OverlapSphereNonAlloc(
        startPoint, radius, buffer->data(), PhysicCacheBinder::HitCollidersLenght, layerMask);
    OverlapSnapshot snapshot;
    snapshot.Take(buffer->data(), count);
    snapshot.Report(action);
}

bool PhysicsUtils::TryDealSingleDamage(Engine::Collider& collider, int damage, Team team,
                                       Engine::LayerMask layerMask, DamageParameters parameters) {
    // Tests the collider's own object, whereas the damageable is looked up on the body's object.
    // The two may sit on different layers, and only the collider's counts here.
    if (!LayerUtils::CheckForComparerLayer(layerMask, collider.GetSceneObject())) {
        return false;
    }
    Engine::Rigidbody* body = collider.AttachedRigidbody();
    if (body == nullptr) {
        return false;
    }
    // The body's object, not the collider's: a child collider counts for its body.
    auto* damageable = body->GetSceneObject().GetComponent<DamageableLight>();
    if (damageable == nullptr) {
        return false;
    }
    return damageable->TryDealDamage(damage, team, parameters);
}

bool PhysicsUtils::TryDealOverlapAOEDamage(Engine::Vector3 position, float radius, int damage, Team team,
                                           Engine::LayerMask layerMask, DamageParameters parameters) {
    PhysicCacheBinder::HitColliderBuffer* buffer = ColliderBuffer("TryDealOverlapAOEDamage");
    if (buffer == nullptr) {
        return false;
    }
    const int count = Engine::Physics::OverlapSphereNonAlloc(
        position, radius, buffer->data(), PhysicCacheBinder::HitCollidersLenght, layerMask);
    // Death handlers run inside the loop and may query physics again, which overwrites
    // the shared buffer: walk a copy.
    OverlapSnapshot snapshot;
    snapshot.Take(buffer->data(), count);
    // Starts true so that an empty sphere, or one holding only skipped colliders, reports success.
    bool result = true;
    for (int i = 0; i < snapshot.Count(); ++i) {
        Engine::Collider* collider = snapshot.At(i);
        // Skipping leaves the result as it was. The Ref alone is not enough: an object destroyed
        // by an earlier hit in this loop still resolves until the end of the frame.
        if (collider == nullptr || IsBeingDestroyed(*collider)) {
            continue;
        }
        // The call stands left of && so that an earlier refusal cannot short-circuit it. Answers
        // of true, false, true give a false result, yet all three colliders are offered the
        // damage. A collider in the mask without a body or DamageableLight, such as a bare wall,
        // also turns the result false.
        result = TryDealSingleDamage(*collider, damage, team, layerMask, parameters) && result;
    }
    return result;
}

Engine::Vector3 PhysicsUtils::GetHitNormal(Engine::Vector3 pos, Engine::Vector3 dir,
                                           Engine::LayerMask layerMask) {
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(pos, dir, hit, Engine::Physics::Infinity, layerMask)) {
        // A real surface normal has length one, so callers can tell a miss by the zero vector and
        // should do so before using the result as a direction.
        return Engine::Vector3::Zero();
    }
    return hit.Normal;
}

} // namespace Rampart::Core::Physics
