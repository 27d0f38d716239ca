/*
 * Keeps a current target chosen from the objects its trigger sees. Enabling subscribes to the
 * trigger's entries, each entry reruns the search, and disabling ends the subscription but keeps
 * the target.
 */
#include "combat/props/EnemyDetector.h"

#include "combat/damage/DamageableLight.h"
#include "core/triggers/DamageableTrigger.h"
#include "engine/physics/SphereCollider.h"

namespace Rampart::Combat::Props {

void EnemyDetector::Init(float radius, Damage::Team team) {
    if (Engine::SphereCollider* view = _viewCollider.Get()) {
        view->SetRadius(radius);
    }
    _team = team;
}

bool EnemyDetector::TryFindTarget() {
    Core::Triggers::DamageableTrigger* trigger = _trigger.Get();
    if (!trigger) {
        return false;
    }
    for (const Engine::Ref<Damage::DamageableLight>& entry : trigger->VisibleObjects()) {
        Damage::DamageableLight* candidate = entry.Get();
        if (candidate && candidate->IsAlive() && candidate->Team() != _team) {
            // Written just on a match, which is what preserves the former target when the search
            // fails.
            _target = entry;
            return true;
        }
    }
    return false;
}

void EnemyDetector::OnEnable() {
    Core::Triggers::DamageableTrigger* trigger = _trigger.Get();
    if (!trigger) {
        return;
    }
    _enteredSubscription = trigger->ColliderEntered.Subscribe([this] { TryFindTarget(); });
    // Remembers which trigger holds the subscription: `_trigger` can be reassigned while enabled,
    // and the id must go back to the trigger that issued it.
    _followed = _trigger;
}

void EnemyDetector::OnDisable() {
    if (Core::Triggers::DamageableTrigger* trigger = _followed.Get()) {
        trigger->ColliderEntered.Unsubscribe(_enteredSubscription);
    }
    _followed.Reset();
    _enteredSubscription = 0;
}

} // namespace Rampart::Combat::Props
