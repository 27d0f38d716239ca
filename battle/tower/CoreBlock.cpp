/*
 * Adds a physics blast to the core's death: the base's death runs first, then the bodies around
 * the block's position are pushed outward.
 */
#include "battle/tower/CoreBlock.h"

#include "core/physics/PhysicsUtils.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Rampart::Battle::Tower {

void CoreBlock::Die() {
    TowerPartBattle::Die();
    const Engine::Vector3 centre = GetTransform().Position();
    Core::Physics::PhysicsUtils::OverlapSphereCastNonAlloc(
        centre, _explosionRadius, _layerMask, [&](Engine::Collider& collider) {
            // Colliders with no rigid body attached, such as fixed scenery, are passed over.
            if (Engine::Rigidbody* body = collider.AttachedRigidbody()) {
                body->AddExplosionForce(_force, centre, _explosionRadius, _upwardsModifier,
                                        Engine::ForceMode::Impulse);
            }
        });
}

} // namespace Rampart::Battle::Tower
