#include "battle/enemytowers/MovingEnemy.h"

#include "combat/actors/BossConfig.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/Patrolling.h"
#include "engine/log/Contract.h"

#include <utility>

namespace Rampart::Combat::EnemyTowers {

void MovingEnemy::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                       Battle::Buffs::IBuffManager* buffManager,
                       Core::Visuals::IVisualService& visualService) {
    ConstructorEnemy::Init(handler, std::move(actorConfig), buffManager, visualService);
    const EnemyConfig* config = BossConfig();
    Movement::MovementByPath* movement = _movement.Get();
    if (_pauseFromConfig && config != nullptr && movement != nullptr) {
        movement->SetStopTime(config->DelayForPatrolling);
    }
}

void MovingEnemy::StartMove() {
    Movement::MovementByPath* movement = _movement.Get();
    if (movement == nullptr) {
        Engine::ContractFailed(
            "'{}': StartMove refused: it has no path movement; set _movement in its template", Name());
        return;
    }
    movement->StartMove();
}

void MovingEnemy::SetPatrolPositions(std::vector<Engine::Vector3> positions) {
    if (Movement::Patrolling* patrol = Patrol("its path")) {
        patrol->SetPoints(std::move(positions));
    }
}

Movement::Patrolling* MovingEnemy::Patrol(const char* operation) const {
    Movement::Patrolling* patrol = _patrolling.Get();
    if (patrol == nullptr) {
        Engine::ContractFailed("'{}': setting {} refused: it has no patrol; set _patrolling in its template",
                               Name(), operation);
    }
    return patrol;
}

} // namespace Rampart::Combat::EnemyTowers
