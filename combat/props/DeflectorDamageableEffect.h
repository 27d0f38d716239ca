#pragma once
// Combat props: the small components that tower blocks, enemy actors and the battle
// scene put together around the hittable objects: the shield bubble (`Shield`), the
// skydiver's `Parachute`, the `EnemyDetector`, the `ObjectsToggle`, the
// `GroundChecker`, the deflector's hit effect and the props' own side colours
// (`TeamTint`), with their code-built templates (PropTemplates.h).
//
// `DeflectorDamageableEffect` is the hit effect of a deflector block: it sends the
// projectile that hit back the way it came, within the fight's y-z plane, and makes it
// fight for the deflector's side. Its DeflectorDamageable answers the hit with false,
// so the projectile flies on and can strike the side that fired it.
//
// This folder owns those props. It uses the engine's objects, physics and renderers,
// the damage contract, the trigger volumes and team switchers of core, and the
// weapons' damage-dealer interface. Main thread only.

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
