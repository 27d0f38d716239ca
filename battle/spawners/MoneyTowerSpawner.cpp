/*
 * Passes each spawn request to the shared creation steps with MoneyTower as the required actor
 * type, adding nothing.
 */
#include "battle/spawners/MoneyTowerSpawner.h"

#include "battle/enemytowers/MoneyTower.h"

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* MoneyTowerSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    return CreateActor<::Rampart::Combat::EnemyTowers::MoneyTower>(actorConfig, spawnType);
}

} // namespace Corvane::Rampart::Core::Fighting
