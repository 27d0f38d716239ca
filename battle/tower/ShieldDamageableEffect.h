#pragma once
// `ShieldDamageableEffect`: the spark a shield's bubble shows where a shot strikes it:
// a copy of `_hitEffect` (from its pool when the level made one) at the hit's point,
// turned to look along the surface's normal there. Hits that carry no HitData (area
// damage) show nothing.

#include "combat/damage/DamagablesEffect.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>

namespace Rampart::Battle::Tower {

class ShieldDamageableEffect final : public Combat::Damage::DamagablesEffect {
public:
    // Set in the editor.
    Engine::Template _hitEffect;

    // The first parameter that is exactly a HitData places the spark.
    void TakeDamage(int count, Combat::Damage::Team team,
                    Combat::Damage::DamageParameters damageParameters) override;

    std::string TypeName() const override { return "ShieldDamageableEffect"; }
};

} // namespace Rampart::Battle::Tower
