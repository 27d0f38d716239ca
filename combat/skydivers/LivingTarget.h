#pragma once
// What a skydiver may attack: its detector's target while that is alive. The detector
// keeps a target that died until it can pick another, and a dead one must count as no
// target, or the skydiver would shoot at a wreck for ever.

#include "combat/damage/DamageableLight.h"
#include "combat/props/EnemyDetector.h"

namespace Rampart::Combat::Skydivers {

inline Damage::DamageableLight* LivingTarget(const Props::EnemyDetector& detector) {
    Damage::DamageableLight* target = detector.Target();
    return target && target->IsAlive() ? target : nullptr;
}

} // namespace Rampart::Combat::Skydivers
