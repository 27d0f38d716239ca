#pragma once
// `TowerHitEffect`: the damage a module shows as it loses health. The battle-field
// configuration splits a module's health into bands, each with an effect
// (`BattleFieldConfig::GetDamageEffect`; a core at 0 has the tower's explosion); a hit
// that moves the module into another band spawns that band's effect once, at this
// component's place with the effect template's own rotation. Hits that leave it in the
// same band spawn nothing.
//
// The band is read from the health the hit leaves: the hittable announces the loss
// before it stores it, and the hit that empties a core must bring the explosion (a dead
// module hears no later hit). The hittable is followed from the first frame until
// this component is destroyed. Main thread only.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <string_view>

namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Rampart::Battle::Tower {

class BattleFieldConfig;

class TowerHitEffect final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Combat::Damage::DamageableLight> _damageable;
    bool _isCore = false;

    void Start() override;
    void OnDestroy() override;

    // The effect the last band change asked for; empty before any (or for a band
    // without one). Valid for the run: it names a template in the configuration.
    std::string_view LastEffect() const { return _lastEffect; }

    std::string TypeName() const override { return "TowerHitEffect"; }

private:
    void OnTakeDamage(int lost);

    const BattleFieldConfig* _battleFieldConfig = nullptr;
    std::string_view _lastEffect;
    Engine::Ref<Combat::Damage::DamageableLight> _followed;
    int _damageSubscription = 0;
};

} // namespace Rampart::Battle::Tower
