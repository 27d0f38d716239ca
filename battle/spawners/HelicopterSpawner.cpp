/*
 * Makes a helicopter, gives it the patrol path with a shift that rotates from one to the next, and
 * starts it.
 */
#include "battle/spawners/HelicopterSpawner.h"

#include "combat/enemies/Helicopter.h"

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* HelicopterSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    auto* helicopter = CreateActor<::Rampart::Combat::Enemies::Helicopter>(actorConfig, spawnType);
    if (!helicopter) {
        return nullptr;
    }
    static constexpr float OffsetSigns[] = {0.0f, 1.0f, -1.0f};
    // The fourth helicopter finds a count of 3, and 3 % 3 = 0 puts it back on the unshifted path.
    helicopter->SetPath(_path, _pathOffset * OffsetSigns[_helicopterCounter % 3]);
    ++_helicopterCounter;
    helicopter->StartMove();
    return helicopter;
}

} // namespace Corvane::Rampart::Core::Fighting
