#pragma once
// `HealthBar`: draws a hittable's health on the progress bar of its own object, once at
// its first frame and again at every health change (a changed maximum shows at the next
// health change). It keeps following the hittable while its object is hidden, so a bar
// that hides while full comes back with the first hit.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Rampart::Combat::Bars {

class ProgressBarBase;

class HealthBar : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Damage::DamageableLight> _damageable;

    // Takes the progress bar of its object.
    void Awake() override;
    // Without a hittable logs "Damageable null" and does nothing more; else follows its
    // health and draws once.
    void Start() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "HealthBar"; }

private:
    // Draws MaxHp and HP as the hittable has them now; without a bar, nothing.
    void Redraw();

    Engine::Ref<ProgressBarBase> _progressBar;
    Engine::Ref<Damage::DamageableLight> _followed;
    int _subscription = 0;
};

} // namespace Rampart::Combat::Bars
