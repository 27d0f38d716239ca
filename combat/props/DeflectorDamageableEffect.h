#pragma once
// Combat props: the pieces beside the hittable objects that change what a hit does.
// `DeflectorDamageableEffect` is the hit effect of a deflector block: it sends the
// projectile that hit back the way it came, within the fight's y-z plane, and makes it
// fight for the deflector's side. Its DeflectorDamageable answers the hit with false,
// so the projectile flies on and can strike the side that fired it.
//
// This folder owns those effects. It uses the damage contract and the weapons'
// damage-dealer interface. Main thread only.

#include "combat/damage/DamagablesEffect.h"

#include <string>

namespace Rampart::Combat::Props {

class DeflectorDamageableEffect : public Damage::DamagablesEffect {
public:
    // The first parameter that is exactly a HitData names the dealer: its direction d
    // becomes (0, −d.y, −d.z) and its side the deflector's own.
    void TakeDamage(int count, Damage::Team team, Damage::DamageParameters damageParameters) override;

    std::string TypeName() const override { return "DeflectorDamageableEffect"; }
};

} // namespace Rampart::Combat::Props
