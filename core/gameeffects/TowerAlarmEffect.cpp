/*
 * The alarm is driven from two sides: the damage event switches it on and restarts the countdown,
 * and the frame update switches it off once the countdown has run out. Start readies both, and
 * OnDestroy detaches the callback from the object it was subscribed to.
 */
#include "core/gameeffects/TowerAlarmEffect.h"

#include "combat/damage/DamageableLight.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/time/Time.h"

namespace Rampart::Core::GameEffects {

void TowerAlarmEffect::Start() {
    // Must precede the subscription, because OnTakeDamage uses the timer without checking that it
    // exists.
    _timer.emplace(_effectTime);
    SetAlarm(false);
    Combat::Damage::DamageableLight* damageable = _damageable.Get();
    if (!damageable) {
        Engine::Log::Warning("'{0}': TowerAlarmEffect has no damageable; the alarm stays off", Name());
        return;
    }
    _subscription = damageable->TakeDamage.Subscribe([this](int) { OnTakeDamage(); });
    _followed = _damageable;
}

void TowerAlarmEffect::Update() {
    if (!_timer) {
        return;
    }
    _timer->Update(Engine::Time::DeltaTime());
    if (_timer->IsFinish()) {
        SetAlarm(false);
    }
}

void TowerAlarmEffect::OnDestroy() {
    if (Combat::Damage::DamageableLight* followed = _followed.Get()) {
        followed->TakeDamage.Unsubscribe(_subscription);
    }
}

void TowerAlarmEffect::OnTakeDamage() {
    SetAlarm(true);
    // Each hit restarts the full wait: with `_effectTime` 2, hits at 0 and 1.5 seconds keep the
    // alarm on until about 3.5.
    _timer->Reload();
}

void TowerAlarmEffect::SetAlarm(bool on) {
    if (Engine::SceneObject* alarm = _alarmObject.Get()) {
        alarm->SetActive(on);
    }
}

} // namespace Rampart::Core::GameEffects
