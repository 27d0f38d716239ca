/*
 * Resolves a collider to its damageable through the rigid body, so several colliders of one body
 * give the same object.
 */
#include "core/triggers/DamageableTrigger.h"

#include "engine/physics/Rigidbody.h"

namespace Rampart::Core::Triggers {

bool DamageableTrigger::TryGetComponent(Engine::Collider& collider,
                                        Combat::Damage::DamageableLight*& damageable) {
    // Cleared first, so a false answer never leaves the caller an old pointer.
    damageable = nullptr;
    Engine::Rigidbody* body = collider.AttachedRigidbody();
    if (body == nullptr) {
        return false;
    }
    damageable = body->GetSceneObject().GetComponent<Combat::Damage::DamageableLight>();
    return damageable != nullptr;
}

} // namespace Rampart::Core::Triggers
