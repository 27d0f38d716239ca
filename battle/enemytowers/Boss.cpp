/*
 * Hands a boss its path and adds the loss of the last engine to what ends it, after the shared
 * test has run.
 */
#include "battle/enemytowers/Boss.h"

#include "combat/movement/Patrolling.h"

#include <utility>

namespace Rampart::Combat::EnemyTowers {

void Boss::SetPath(std::vector<Engine::Ref<Engine::Transform>> path) {
    if (Movement::Patrolling* patrol = Patrol("its path")) {
        patrol->SetPoints(std::move(path));
    }
}

void Boss::CheckDieState(Part& part) {
    MovingEnemy::CheckDieState(part);
    DemolishWhenNoEngineLeft();
}

} // namespace Rampart::Combat::EnemyTowers
