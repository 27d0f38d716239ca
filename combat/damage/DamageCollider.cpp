/*
 * Turns physics contacts into hits. The trigger and collision callbacks both end in Hit, so the
 * enabled flag and the search for a Damageable apply to both.
 */
#include "combat/damage/DamageCollider.h"

#include "combat/damage/Damageable.h"
#include "combat/damage/RepulsionParameter.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Rampart::Combat::Damage {

void DamageCollider::OnTriggerEnter(Engine::Collider& other) {
    Hit(other.GetSceneObject());
}

void DamageCollider::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.SceneObject) {
        Hit(*collision.SceneObject);
    }
}

void DamageCollider::Hit(Engine::SceneObject& other) {
    if (!_isEnable) {
        return;
    }
    Damageable* target = other.GetComponent<Damageable>();
    if (!target) {
        return;
    }
    // Target minus damager, so the push points away from the damager: from (0,0,0) to (3,0,4) it
    // is (0.6,0,0.8).
    const Engine::Vector3 direction =
        (other.GetTransform().Position() - GetTransform().Position()).Normalized();
    const RepulsionParameter push(direction, _force);
    // Points at a local object, so receivers must not keep the records after DealDamage returns.
    const IDamageParameter* parameters[] = {&push};
    target->DealDamage(_damageCount, _attachedTeam, parameters);
}

} // namespace Rampart::Combat::Damage
