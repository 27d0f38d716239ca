#pragma once
// `CoreBlock`: the fight behaviour of the tower's core. When it is destroyed it blows
// the bodies around it away: every collider within `_explosionRadius` on `_layerMask`
// that belongs to a rigid body gets one explosion impulse (at most the 50 colliders of
// the shared query buffer), which allocates nothing.

#include "battle/tower/TowerPartBattle.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Rampart::Battle::Tower {

class CoreBlock final : public TowerPartBattle {
public:
    // Set in the editor: metres, the impulse at the centre, metres of lift.
    float _explosionRadius = 2.0f;
    float _force = 10.0f;
    float _upwardsModifier = 3.0f;
    Engine::LayerMask _layerMask;

    // The base's wreck, then the explosion at the block's position.
    void Die() override;

    std::string TypeName() const override { return "CoreBlock"; }
};

} // namespace Rampart::Battle::Tower
