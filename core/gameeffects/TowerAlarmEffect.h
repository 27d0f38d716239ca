#pragma once
// `TowerAlarmEffect`: an alarm object on a tower module that shows while hits keep
// coming and goes off `_effectTime` seconds of game time after the last one.

#include "core/timers/Timer.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>

namespace Engine {
class SceneObject;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Rampart::Core::GameEffects {

class TowerAlarmEffect : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Combat::Damage::DamageableLight> _damageable;
    Engine::Ref<Engine::SceneObject> _alarmObject;
    // Seconds.
    float _effectTime = 0.0f;

    // Makes the timer, switches the alarm off and follows the hittable's health losses
    // (without a hittable the alarm only stays off, logged).
    void Start() override;
    // Counts the timer down by the frame's time; once it has run out the alarm is off.
    void Update() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "TowerAlarmEffect"; }

private:
    void OnTakeDamage();
    void SetAlarm(bool on);

    // Made at the first frame.
    std::optional<Timers::Timer> _timer;
    Engine::Ref<Combat::Damage::DamageableLight> _followed;
    int _subscription = 0;
};

} // namespace Rampart::Core::GameEffects
