/*
 * Works in two passes: a physics sweep fills a shared static buffer, then its hits are reduced to
 * a local list of hittables, and only that list is damaged. Damage can run handlers synchronously,
 * so no step after the first pass reads the shared buffer.
 */
#include "combat/damage/Explosion.h"

#include "combat/damage/Damageable.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <array>

namespace Rampart::Combat::Damage {
namespace {

std::array<Engine::RaycastHit, Explosion::BufferSize>& SharedHits() {
    static std::array<Engine::RaycastHit, Explosion::BufferSize> hits;
    return hits;
}

} // namespace

void Explosion::Boom() {
    auto& hits = SharedHits();
    const int count = Engine::Physics::SphereCastNonAlloc(
        GetTransform().Position(), _radius, Engine::Vector3(0.0f, -1.0f, 0.0f), hits.data(), BufferSize,
        Engine::Physics::Infinity, Engine::Physics::AllLayers);
    // The targets are taken out of the shared buffer before any is hit: a death handler
    // may set off another explosion, which refills the buffer.
    std::array<Engine::Ref<Damageable>, BufferSize> targets;
    int targetCount = 0;
    const Engine::Transform* own = &GetTransform();
    for (int i = 0; i < count; ++i) {
        Engine::Transform* transform = hits[static_cast<size_t>(i)].Transform;
        if (!transform || transform == own) {
            continue;
        }
        // Objects without a Damageable are skipped, so the list stays packed: 5 hits with 2
        // hittables give targetCount 2.
        if (Damageable* target = transform->GetSceneObject().GetComponent<Damageable>()) {
            targets[static_cast<size_t>(targetCount++)] = target;
        }
    }
    for (int i = 0; i < targetCount; ++i) {
        // An earlier target's damage may have destroyed this one; its reference then yields null.
        if (Damageable* target = targets[static_cast<size_t>(i)].Get()) {
            target->DealDamage(_damage, AttackTeam, {});
        }
    }
}

} // namespace Rampart::Combat::Damage
