/*
 * Asks the detector afresh on each call, so a target's death counts at once.
 */
#include "combat/skydivers/CanAttack.h"

#include "combat/skydivers/LivingTarget.h"

namespace Rampart::Combat::Skydivers {

bool CanAttack::IsMet() {
    const Props::EnemyDetector* detector = _enemyDetector.Get();
    return detector && LivingTarget(*detector);
}

} // namespace Rampart::Combat::Skydivers
