/*
 * Builds a mini-boss through the spawner's shared creation steps, then hands it the level's points
 * and starts it moving only if it accepts them.
 */
#include "battle/spawners/MiniBossSpawner.h"

#include "battle/enemytowers/MiniBoss.h"

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* MiniBossSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    auto* miniBoss = CreateActor<::Rampart::Combat::EnemyTowers::MiniBoss>(actorConfig, spawnType);
    if (!miniBoss) {
        return nullptr;
    }
    if (miniBoss->SetPath(_points)) {
        miniBoss->StartMove();
    }
    return miniBoss;
}

} // namespace Corvane::Rampart::Core::Fighting
