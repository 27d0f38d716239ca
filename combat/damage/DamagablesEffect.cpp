/*
 * Holds the hittable through a Ref instead of a bare pointer, so an effect that outlives it reads
 * null.
 */
#include "combat/damage/DamagablesEffect.h"

#include "combat/damage/DamageableLight.h"

namespace Rampart::Combat::Damage {

DamageableLight* DamagablesEffect::Damageable() const {
    return _damageable.Get();
}

void DamagablesEffect::SetDamageable(DamageableLight* damageable) {
    _damageable = Engine::Ref<DamageableLight>(damageable);
}

} // namespace Rampart::Combat::Damage
