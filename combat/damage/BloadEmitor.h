#pragma once
// `BloadEmitor`: spawns the blood effect. While enabled it follows the TakeDamage event
// of the Damageable of its object and, for each one, creates a copy of
// `_bloadBlueprint` at the object's position, unrotated. The copies are not tracked;
// they see to their own end.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>

namespace Rampart::Combat::Damage {

class Damageable;

class BloadEmitor : public Engine::Behaviour {
public:
    // Set in the editor. Unset or unknown: nothing is spawned (logged once per hit), and
    // the hit itself goes on.
    Engine::Template _bloadBlueprint;

    // Takes the Damageable of the object; without one there is nothing to follow.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "BloadEmitor"; }

private:
    void Spawn();

    Engine::Ref<Damageable> _damagable;
    int _subscription = 0;
};

} // namespace Rampart::Combat::Damage
