#pragma once
// `HitData`: the damage parameter that fired ammunition makes for each hit: who hit,
// where, and the surface normal along its flight. Made for one damage call and valid
// for it only (the dealer is a component that may die after the call).

#include "combat/damage/IDamageParameter.h"
#include "engine/math/Vector3.h"

namespace Rampart::Combat::Weapons {
class IDamageDealer;
}

namespace Rampart::Combat::Damage {

class HitData final : public IDamageParameter {
public:
    HitData(Weapons::IDamageDealer* damageDealer, Engine::Vector3 hitPoint, Engine::Vector3 hitNormal)
        : DamageDealer(damageDealer), HitPoint(hitPoint), HitNormal(hitNormal) {}

    // The ammunition that hit; may be null.
    Weapons::IDamageDealer* DamageDealer = nullptr;
    // Where the ammunition was when it hit (world space).
    Engine::Vector3 HitPoint;
    // The surface normal found along its flight, or the zero vector.
    Engine::Vector3 HitNormal;
};

} // namespace Rampart::Combat::Damage
