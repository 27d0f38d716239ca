#include "combat/damage/RepulsionDamagableEffect.h"

#include "combat/damage/RepulsionParameter.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Rampart::Combat::Damage {
namespace {

bool IsFinite(Engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void RepulsionDamagableEffect::Awake() {
    _rb = GetSceneObject().GetComponent<Engine::Rigidbody>();
}

void RepulsionDamagableEffect::FixedUpdate() {
    Engine::Rigidbody* body = _rb.Get();
    if (!body) {
        return;
    }
    // f − (f / |f|) × (|f| × step) is f × (1 − step); written so, a force too large for
    // its length to be a float does not turn into NaN.
    if (_currentPunchForce.Magnitude() > 0.00001f) {
        _currentPunchForce *= 1.0f - Engine::Time::FixedDeltaTime();
    }
    body->SetVelocity(_currentPunchForce);
}

void RepulsionDamagableEffect::TakeDamage(int count, Damage::Team team, DamageParameters damageParameters) {
    (void)count;
    (void)team;
    for (const IDamageParameter* parameter : damageParameters) {
        if (const auto* push = dynamic_cast<const RepulsionParameter*>(parameter)) {
            AddPunchForce(push->Direction() * push->Power());
            return;
        }
    }
}

void RepulsionDamagableEffect::AddPunchForce(Engine::Vector3 power) {
    const Engine::Vector3 sum = _currentPunchForce + power;
    if (!IsFinite(power) || !IsFinite(sum)) {
        return;
    }
    _currentPunchForce = sum;
}

} // namespace Rampart::Combat::Damage
