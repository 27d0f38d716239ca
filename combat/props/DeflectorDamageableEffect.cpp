/*
 * Turns a hit into a rebound by changing the dealer in place, so the same projectile flies on with
 * a new direction and side.
 */
#include "combat/props/DeflectorDamageableEffect.h"

#include "combat/damage/DamageableLight.h"
#include "combat/damage/HitData.h"
#include "combat/weapons/IDamageDealer.h"

#include <typeinfo>

namespace Rampart::Combat::Props {

void DeflectorDamageableEffect::TakeDamage(int, Damage::Team, Damage::DamageParameters damageParameters) {
    for (const Damage::IDamageParameter* parameter : damageParameters) {
        // The exact type match makes the static_cast below valid; classes derived from HitData are
        // skipped.
        if (parameter == nullptr || typeid(*parameter) != typeid(Damage::HitData)) {
            continue;
        }
        Weapons::IDamageDealer* dealer = static_cast<const Damage::HitData*>(parameter)->DamageDealer;
        if (dealer == nullptr) {
            return;
        }
        const Engine::Vector3 direction = dealer->Direction();
        // For example, (0.1, 0.6, -0.8) becomes (0, -0.6, 0.8).
        dealer->SetDirection({0.0f, -direction.y, -direction.z});
        if (Damage::DamageableLight* own = Damageable()) {
            dealer->SetTeamData(own->TeamData());
        }
        return;
    }
}

} // namespace Rampart::Combat::Props
