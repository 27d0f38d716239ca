#pragma once
// `RangeShootingPoint`: the aim point of an enemy assault tower. It stands on the
// player's tower, at a random height between its lowest and highest module, picked
// again every `_updatePeriod` seconds, and shoots only while its handler (the assault
// tower) is closer to the player's tower than the attack distance; farther away it
// holds fire.
//
// The player's tower is the Tower on the player's object (`Player::Instance`), taken
// at the first frame and again whenever it is gone. Without one the point holds fire
// and stays where it is; with a tower that has no module left it keeps its last
// height. Re-placing runs on a countdown in `Update` rather than a routine, so a
// fight's frames allocate nothing for it.

#include "battle/level/ShootingPointBase.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Rampart::Battle::Tower {
class Tower;
}

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class RangeShootingPoint : public ShootingPointBase {
public:
    // Set in the editor: seconds between two re-placings.
    float _updatePeriod = 0.1f;

    // Set by the assault tower at its start: itself and its configuration's radius.
    void SetHandler(Engine::Transform& handlerTr) { _handlerTr = Engine::Ref<Engine::Transform>(handlerTr); }
    void SetAttackDistance(float attackDistance) { _attackDistance = attackDistance; }
    float AttackDistance() const { return _attackDistance; }
    Engine::Transform* Handler() const { return _handlerTr.Get(); }

    // Takes the player's tower and places the point on it at once.
    void Start() override;
    // The mode by the distance, and the re-placing when its countdown runs out.
    void Update() override;

    std::string TypeName() const override { return "RangeShootingPoint"; }

private:
    ::Rampart::Battle::Tower::Tower* PlayerTower();
    void Replace(const ::Rampart::Battle::Tower::Tower& tower);

    float _attackDistance = 0.0f;
    Engine::Ref<Engine::Transform> _handlerTr;
    Engine::Ref<::Rampart::Battle::Tower::Tower> _playerTower;
    float _untilReplace = 0.0f;
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
