#pragma once
// `Explosion`: an area hit fired from editor-wired events. `Boom` sweeps a sphere of
// `_radius` from the explosion straight down, without a length limit and on every
// layer, and deals `_damage` as `AttackTeam` to each Damageable it meets (a hittable
// with several colliders in the sweep is hit once per collider), never to the
// explosion's own object. The sweep fills one 32-entry buffer shared by all
// explosions; hits past the 32nd nearest are dropped.
//
// The editor's radius sphere has no counterpart here: there is no editor.

#include "combat/damage/Team.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Combat::Damage {

class Explosion : public Engine::Behaviour {
public:
    static constexpr int BufferSize = 32;

    // Set in the editor.
    float _radius = 0.0f;
    int _damage = 5;
    Damage::Team AttackTeam = Damage::Team::Player;

    // A radius the physics refuses (negative or not finite) hits nothing; the physics
    // reports it.
    void Boom();

    std::string TypeName() const override { return "Explosion"; }
};

} // namespace Rampart::Combat::Damage
