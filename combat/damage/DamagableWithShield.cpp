#include "combat/damage/DamagableWithShield.h"

#include "app/template/LevelManager.h"
#include "engine/objects/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Combat::Damage {

void DamagableWithShield::OnAwake() {
    SetShieldVisible(false);
}

void DamagableWithShield::OnEnable() {
    Damageable::OnEnable();
    _levelLoadedSubscription = App::Template::LevelManager::LevelLoaded.Subscribe([this] { ResetShield(); });
}

void DamagableWithShield::OnDisable() {
    Damageable::OnDisable();
    App::Template::LevelManager::LevelLoaded.Unsubscribe(_levelLoadedSubscription);
    _levelLoadedSubscription = 0;
    // The engine stops the routine with the component; without this the visual would
    // stay shown through the next enable.
    ResetShield();
}

void DamagableWithShield::DealDamage(int value, Damage::Team team, DamageParameters damageParameters) {
    (void)value;
    if (_shieldTime.IsRunning()) {
        return;
    }
    Damageable::DealDamage(1, team, damageParameters);
    // A disabled object cannot run the shield time; it takes every hit as one point.
    if (!IsAlive() || !IsActiveAndEnabled()) {
        return;
    }
    const float seconds = std::isfinite(_duration) ? std::max(_duration, 0.0f) : 0.0f;
    _shieldTime = StartCoroutine(ShieldTime(seconds));
}

Engine::Routine DamagableWithShield::ShieldTime(float seconds) {
    SetShieldVisible(true);
    co_await Engine::WaitForSeconds(seconds);
    SetShieldVisible(false);
}

void DamagableWithShield::ResetShield() {
    SetShieldVisible(false);
    _shieldTime.Stop();
    _shieldTime = {};
}

void DamagableWithShield::SetShieldVisible(bool visible) {
    if (Engine::SceneObject* visual = _shieldVisual.Get()) {
        visual->SetActive(visible);
    }
}

} // namespace Rampart::Combat::Damage
