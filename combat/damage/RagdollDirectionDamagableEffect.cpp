/*
 * Reduces each hit to one stored vector by scanning its parameters for a push; count and team play
 * no part.
 */
#include "combat/damage/RagdollDirectionDamagableEffect.h"

#include "combat/damage/RepulsionParameter.h"

#include <cmath>

namespace Rampart::Combat::Damage {

void RagdollDirectionDamagableEffect::TakeDamage(int count, Damage::Team team, DamageParameters damageParameters) {
    (void)count;
    (void)team;
    for (const IDamageParameter* parameter : damageParameters) {
        if (const auto* push = dynamic_cast<const RepulsionParameter*>(parameter)) {
            const Engine::Vector3 power = push->Direction() * push->Power();
            if (std::isfinite(power.x) && std::isfinite(power.y) && std::isfinite(power.z)) {
                _ragdollPower = power;
            }
            // Ends the scan even when the push was rejected, so a later push in the same hit is
            // not tried.
            return;
        }
    }
}

} // namespace Rampart::Combat::Damage
