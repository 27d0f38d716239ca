/*
 * Forwards each hit to the base class and discards its answer, so callers see false.
 */
#include "combat/damage/DeflectorDamageable.h"

namespace Rampart::Combat::Damage {

bool DeflectorDamageable::TryDealDamage(int value, Damage::Team team, DamageParameters damageParameters) {
    DamageableLight::TryDealDamage(value, team, damageParameters);
    return false;
}

} // namespace Rampart::Combat::Damage
