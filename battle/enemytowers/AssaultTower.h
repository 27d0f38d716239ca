#pragma once
// `AssaultTower`: an enemy tower on wheels that rolls from where it was made to an
// end point and fires at the player's tower once within its configuration's
// `AttackRadius` (its aim point, a RangeShootingPoint, measures the distance from the
// assault tower itself). It dies as every enemy tower does; the moment it dies its
// wheels turn into their wrecked look, once. Its pause at the end point is its
// template's, not the configuration's.

#include "battle/enemytowers/MovingEnemy.h"

#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {
class RangeShootingPoint;
}
namespace Rampart::Combat::Props {
class ObjectsToggle;
}

namespace Rampart::Combat::EnemyTowers {

class AssaultTower : public MovingEnemy {
public:
    // Set in the editor: the tower's aim point, and each wheel's intact and wrecked look.
    Engine::Ref<Corvane::Rampart::Core::Fighting::ShootingTarget::RangeShootingPoint> _shootingPoint;
    std::vector<Engine::Ref<Props::ObjectsToggle>> _wheels;

    AssaultTower() { _pauseFromConfig = false; }

    // The moving enemy's Init, then the aim point's distance and handler. Without an
    // aim point the tower never fires: logged as an error of its template.
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager,
              Core::Visuals::IVisualService& visualService) override;

    // The patrol: from where the tower stands now to `end`.
    void SetEndPoint(Engine::Vector3 end);

    void Die() override;
    void DemolishTower() override;

    std::string TypeName() const override { return "AssaultTower"; }

private:
    void SwitchWheels();
};

} // namespace Rampart::Combat::EnemyTowers
