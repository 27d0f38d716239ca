#pragma once
// `MoneyBlockHitEffect`: the sparkle of a money module when it is hit. Each level of
// the module has its own particle system, level 1 first; every health loss plays the
// one of the module's present level.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
}
namespace Rampart::Battle::Tower {
class TowerPart;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Rampart::Core::GameEffects {

class MoneyBlockHitEffect : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Combat::Damage::DamageableLight> _damageable;
    Engine::Ref<Battle::Tower::TowerPart> _towerPart;
    // One per module level, level 1 first.
    std::vector<Engine::Ref<Engine::ParticleSystem>> _systems;

    // Follows the hittable's health losses; without one, nothing (logged).
    void Start() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "MoneyBlockHitEffect"; }

private:
    // A level the list has no system for plays nothing; that is said once per effect,
    // not on every hit.
    void OnTakeDamage();

    Engine::Ref<Combat::Damage::DamageableLight> _followed;
    int _subscription = 0;
    bool _reportedMissingSystem = false;
};

} // namespace Rampart::Core::GameEffects
