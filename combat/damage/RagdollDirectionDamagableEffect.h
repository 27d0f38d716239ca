#pragma once
// `RagdollDirectionDamagableEffect`: remembers which way the last pushing hit went, as
// direction × power of its first RepulsionParameter, for a death that throws the
// ragdoll that way. A hit without a push leaves the last one standing; so does a push
// that is not finite, since a body must never be thrown by NaN.

#include "combat/damage/DamagablesEffect.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Rampart::Combat::Damage {

class RagdollDirectionDamagableEffect : public DamagablesEffect {
public:
    void TakeDamage(int count, Damage::Team team, DamageParameters damageParameters) override;

    // Zero until the first pushing hit.
    Engine::Vector3 RagdollPower() const { return _ragdollPower; }
    void SetRagdollPower(Engine::Vector3 value) { _ragdollPower = value; }

    std::string TypeName() const override { return "RagdollDirectionDamagableEffect"; }

private:
    Engine::Vector3 _ragdollPower;
};

} // namespace Rampart::Combat::Damage
