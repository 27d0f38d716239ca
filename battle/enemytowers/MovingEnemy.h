#pragma once
// `MovingEnemy`: what the moving kinds of enemy tower share: a path movement that
// walks the points of a patrol, started by the spawner once the path is set. By
// default its pause at each point is the configuration's `DelayForPatrolling`; a kind
// that keeps the pause its template gives switches `_pauseFromConfig` off.

#include "battle/enemytowers/ConstructorEnemy.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Rampart::Combat::Movement {
class MovementByPath;
class Patrolling;
} // namespace Rampart::Combat::Movement

namespace Rampart::Combat::EnemyTowers {

class MovingEnemy : public ConstructorEnemy {
public:
    // Set in the editor.
    Engine::Ref<Movement::MovementByPath> _movement;
    Engine::Ref<Movement::Patrolling> _patrolling;

    // The base's Init, then the pause at each point (see above).
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager,
              Core::Visuals::IVisualService& visualService) override;

    // Starts the path movement; without one, a broken contract (refused).
    void StartMove();

protected:
    // The patrol's fixed positions; without a patrol, a broken contract (refused).
    void SetPatrolPositions(std::vector<Engine::Vector3> positions);
    Movement::Patrolling* Patrol(const char* operation) const;

    bool _pauseFromConfig = true;
};

} // namespace Rampart::Combat::EnemyTowers
