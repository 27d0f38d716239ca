#pragma once
// `RepulsionDamagableEffect`: the physical knock-back of a hit. The first
// RepulsionParameter of a hit adds direction × power to a punch force; every physics
// step the force shrinks by the share of itself that equals the fixed step length in
// seconds and becomes the body's velocity. The velocity is written every step, also at
// zero force, so the body moves only by punches.
//
// A push that is not finite (NaN or infinite direction or power), or that would make
// the punch force so, changes nothing: the body's velocity must stay a number.

#include "combat/damage/DamagablesEffect.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Rigidbody;
}

namespace Rampart::Combat::Damage {

class RepulsionDamagableEffect : public DamagablesEffect {
public:
    // Takes the body of the object; without one the steps do nothing.
    void Awake() override;
    void FixedUpdate() override;

    void TakeDamage(int count, Damage::Team team, DamageParameters damageParameters) override;
    virtual void AddPunchForce(Engine::Vector3 power);

    Engine::Vector3 CurrentPunchForce() const { return _currentPunchForce; }

    std::string TypeName() const override { return "RepulsionDamagableEffect"; }

private:
    Engine::Vector3 _currentPunchForce;
    Engine::Ref<Engine::Rigidbody> _rb;
};

} // namespace Rampart::Combat::Damage
