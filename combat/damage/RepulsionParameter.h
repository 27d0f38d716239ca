#pragma once
// `RepulsionParameter`: the push a hit carries to the hit effects, a direction and a
// power; the knock-back effect turns it into velocity (RepulsionDamagableEffect).
// The direction is used as given, so its length scales the push.

#include "combat/damage/IDamageParameter.h"
#include "engine/math/Vector3.h"

namespace Rampart::Combat::Damage {

class RepulsionParameter final : public IDamageParameter {
public:
    RepulsionParameter(Engine::Vector3 direction, float power) : _direction(direction), _power(power) {}

    Engine::Vector3 Direction() const { return _direction; }
    float Power() const { return _power; }

private:
    Engine::Vector3 _direction;
    float _power = 0.0f;
};

} // namespace Rampart::Combat::Damage
