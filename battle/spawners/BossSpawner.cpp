/*
 * Makes a boss, hands it the patrol path and only then starts it moving; when no boss could be
 * made, the caller gets null.
 */
#include "battle/spawners/BossSpawner.h"

#include "battle/enemytowers/Boss.h"

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* BossSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    auto* boss = CreateActor<::Rampart::Combat::EnemyTowers::Boss>(actorConfig, spawnType);
    if (!boss) {
        return nullptr;
    }
    boss->SetPath(_path);
    boss->StartMove();
    return boss;
}

} // namespace Corvane::Rampart::Core::Fighting
