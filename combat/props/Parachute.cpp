/*
 * Ties a parachute's life to its hittable: Awake subscribes to the death event, whose handler
 * reports to the owner and then removes the object.
 */
#include "combat/props/Parachute.h"

#include "combat/damage/DamageableLight.h"
#include "engine/log/Contract.h"
#include "engine/objects/Object.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Combat::Props {

void Parachute::Awake() {
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        return;
    }
    _deathSubscription = damageable->OnDeath.Subscribe([this] { OnDied(); });
    // Kept apart from `_damageable`, which may be reassigned, so OnDestroy unsubscribes from the
    // hittable that was actually followed.
    _followed = _damageable;
}

void Parachute::OnDestroy() {
    if (Damage::DamageableLight* damageable = _followed.Get()) {
        damageable->OnDeath.Unsubscribe(_deathSubscription);
    }
    _followed.Reset();
}

void Parachute::Init(int hp) {
    Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        Engine::ContractFailed(
            "'{0}': Parachute::Init refused: the parachute has no hittable; set _damageable "
            "in its builder",
            Name());
        return;
    }
    // The maximum goes first because the reset fills health up to it.
    damageable->SetMaxHp(hp);
    damageable->ResetHP();
}

void Parachute::Kill() {
    Engine::SceneObject& object = GetSceneObject();
    // Destruction waits for the flush point, so detaching here takes the parachute off the
    // skydiver at once.
    object.SetParent(nullptr);
    Engine::Object::Destroy(object);
}

void Parachute::OnDied() {
    Destroyed.Raise(*this);
    Kill();
}

} // namespace Rampart::Combat::Props
