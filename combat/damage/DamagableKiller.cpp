#include "combat/damage/DamagableKiller.h"

#include "combat/damage/Damageable.h"

#include <climits>

namespace Rampart::Combat::Damage {

void DamagableKiller::Kill() {
    // A copy: a death handler may change the list.
    const std::vector<Engine::Ref<Damageable>> targets = _damagablesToKill;
    for (const Engine::Ref<Damageable>& entry : targets) {
        if (Damageable* target = entry.Get()) {
            target->DealDamage(INT_MAX, Damage::Team::Neitral, {});
        }
    }
}

} // namespace Rampart::Combat::Damage
