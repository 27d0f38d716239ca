/*
 * Turns a hit on the bubble into one spark: it searches the damage parameters for the hit's data
 * and plays the effect at the point found there.
 */
#include "battle/tower/ShieldDamageableEffect.h"

#include "combat/damage/HitData.h"
#include "engine/math/Quaternion.h"
#include "meta/effects/EffectPlayer.h"

#include <typeinfo>

namespace Rampart::Battle::Tower {

void ShieldDamageableEffect::TakeDamage(int, Combat::Damage::Team,
                                        Combat::Damage::DamageParameters damageParameters) {
    if (!_hitEffect.IsSet()) {
        return;
    }
    for (const Combat::Damage::IDamageParameter* parameter : damageParameters) {
        // The null test must come first, because typeid on a dereferenced null pointer throws. The
        // exact type match is what makes the static_cast below valid; a class derived from HitData
        // is passed over.
        if (parameter == nullptr || typeid(*parameter) != typeid(Combat::Damage::HitData)) {
            continue;
        }
        const auto& hit = static_cast<const Combat::Damage::HitData&>(*parameter);
        // A hit whose flight found no surface has no normal to turn to.
        const Engine::Quaternion facing = hit.HitNormal.SqrMagnitude() > 0.0f
                                              ? Engine::Quaternion::LookRotation(hit.HitNormal)
                                              : Engine::Quaternion::Identity();
        Meta::Effects::PlayEffect(_hitEffect.Name, hit.HitPoint, facing);
        return;
    }
}

} // namespace Rampart::Battle::Tower
