#pragma once
// `DeflectorDamageable`: the hittable of a deflector block. It takes hits as any
// DamageableLight does but never reports one as taken, so the ammunition that hit it
// does not count a hit and flies on.

#include "combat/damage/DamageableLight.h"

namespace Rampart::Combat::Damage {

class DeflectorDamageable : public DamageableLight {
public:
    // Runs the base hit (effects and, unless immortal, health) and answers false
    // whatever happened.
    bool TryDealDamage(int value, Damage::Team team, DamageParameters damageParameters) override;
};

} // namespace Rampart::Combat::Damage
