/*
 * Spawns an effect for each loss of health, with the subscription tied to the enabled period.
 * Awake finds the Damageable, OnEnable subscribes to it, and OnDisable ends that subscription, so
 * enabling again does not spawn twice per hit.
 */
#include "combat/damage/BloadEmitor.h"

#include "combat/damage/Damageable.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Rampart::Combat::Damage {

void BloadEmitor::Awake() {
    _damagable = GetSceneObject().GetComponent<Damageable>();
}

void BloadEmitor::OnEnable() {
    if (Damageable* damageable = _damagable.Get()) {
        // Damageable raises this from its health setter only when health drops, so a hit of 0
        // spawns nothing. The amount is ignored: losing 1 or 50 spawns one copy.
        _subscription = damageable->TakeDamage.Subscribe([this](int) { Spawn(); });
    }
}

void BloadEmitor::OnDisable() {
    if (Damageable* damageable = _damagable.Get()) {
        damageable->TakeDamage.Unsubscribe(_subscription);
    }
    _subscription = 0;
}

void BloadEmitor::Spawn() {
    // Instantiate throws on an unknown template, and a throw here would end the hit
    // before its health is stored.
    if (!_bloadBlueprint.IsSet() || !Engine::TemplateRegistry::Get().Has(_bloadBlueprint.Name)) {
        Engine::Log::Error("BloadEmitor on '{0}': blood template '{1}' is not registered; nothing spawned",
                           Name(), _bloadBlueprint.Name);
        return;
    }
    Engine::Instantiate(_bloadBlueprint, GetTransform().Position(), Engine::Quaternion::Identity());
}

} // namespace Rampart::Combat::Damage
