#pragma once
// `EnemyShootingPoint`: the aim point of an enemy tower that always fires at the
// player (bosses and mini-bosses): it sits on the player's object and stays in Shoot.
// The player's object is taken at the first frame; while there is none the point
// holds fire (None) and looks again each frame, so a player made later is found.

#include "battle/level/ShootingPointBase.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class EnemyShootingPoint : public ShootingPointBase {
public:
    void Start() override { Follow(); }
    void Update() override { Follow(); }

    std::string TypeName() const override { return "EnemyShootingPoint"; }

private:
    // Onto the target, in Shoot; without one, None.
    void Follow();

    Engine::Ref<Engine::Transform> _target;
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
