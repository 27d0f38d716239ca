#pragma once
// `Parachute`: one parachute of a skydiver, a hittable object of its own. Shot to 0 it
// tells its owner (`Destroyed`, while it still exists), then detaches from the skydiver
// and is destroyed at the frame's flush point, so the skydiver falls on without it.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Damage {
class DamageableLight;
}

namespace Rampart::Combat::Props {

class Parachute : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Damage::DamageableLight> _damageable;

    // Raised once, when the hittable dies, before the parachute is detached.
    Core::Behaviours::Multicast<Parachute, Parachute&> Destroyed;

    // Maximum health hp, then full health. Without its hittable, nothing (logged).
    void Init(int hp);
    // Detaches from the parent and destroys the parachute's object; no Destroyed.
    void Kill();

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "Parachute"; }

private:
    void OnDied();

    Engine::Ref<Damage::DamageableLight> _followed;
    int _deathSubscription = 0;
};

} // namespace Rampart::Combat::Props
