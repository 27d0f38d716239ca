#include "battle/spawners/MarauderSpawner.h"

#include "combat/enemies/Marauder.h"
#include "engine/time/Random.h"

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* MarauderSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    auto* marauder = CreateActor<::Rampart::Combat::Enemies::Marauder>(actorConfig, spawnType);
    if (!marauder) {
        return nullptr;
    }
    // The range ends at 0, not at +_marauderOffset: raiders keep to one side of the player.
    marauder->SetOffset({Engine::Random::Range(-_marauderOffset, 0.0f), 0.0f, 0.0f});
    return marauder;
}

} // namespace Corvane::Rampart::Core::Fighting
