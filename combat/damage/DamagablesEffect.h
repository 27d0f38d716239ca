#pragma once
// `DamagablesEffect`: the base of hit effects, components beside a DamageableLight on
// the same object. The DamageableLight gathers them when it is created and calls
// TakeDamage for every hit it accepts, in the order the object lists its components.
// The older Damageable gathers them as well and calls them for the hits it accepts
// (never while immortal); it does not set their Damageable property.

#include "combat/damage/IDamageParameter.h"
#include "combat/damage/Team.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace Rampart::Combat::Damage {

class DamageableLight;

class DamagablesEffect : public Engine::Behaviour {
public:
    // The hittable of the same object; null until it was created, or once it is gone.
    DamageableLight* Damageable() const;
    void SetDamageable(DamageableLight* damageable);

    // One accepted hit: the amount (never negative), the attacker's side and the hit's
    // extra records (valid for this call only). Also called while the object is
    // immortal or already dead.
    virtual void TakeDamage(int count, Damage::Team team, DamageParameters damageParameters) = 0;

protected:
    DamagablesEffect() = default;

private:
    Engine::Ref<DamageableLight> _damageable;
};

} // namespace Rampart::Combat::Damage
