#pragma once
// `DamagableWithShield`: a Damageable that turns every hit into one point of damage and
// then shields itself for a while: `_shieldVisual` is shown and further hits are
// ignored for `_duration` seconds (scaled time). The shield time also starts after a
// hit the base refused (own side, immortal), as long as the object is alive, so a
// ForceKill takes one point only. Each level load of the template level manager, and
// the disable step, end a running shield time and hide the visual.

#include "combat/damage/Damageable.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::Combat::Damage {

class DamagableWithShield : public Damageable {
public:
    // Set in the editor. A duration that is negative or not finite counts as 0.
    Engine::Ref<Engine::SceneObject> _shieldVisual;
    float _duration = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void DealDamage(int value, Damage::Team team, DamageParameters damageParameters) override;

    bool IsShielded() const { return _shieldTime.IsRunning(); }

    std::string TypeName() const override { return "DamagableWithShield"; }

protected:
    void OnAwake() override;

private:
    Engine::Routine ShieldTime(float seconds);
    void ResetShield();
    void SetShieldVisible(bool visible);

    Engine::RoutineHandle _shieldTime;
    int _levelLoadedSubscription = 0;
};

} // namespace Rampart::Combat::Damage
