#pragma once
// `MarauderSpawner`: makes raiders, each walking a little to one side of the player's
// object so that a group does not march in single file.

#include "battle/spawners/Spawner.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting {

class MarauderSpawner : public Spawner {
public:
    // Set in the editor: the widest sideways offset, world units.
    float _marauderOffset = 0.0f;

    // The common steps, then a sideways offset (x, 0, 0) with x uniform in
    // [−_marauderOffset, 0]. A template whose actor is no Marauder is destroyed again
    // (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    std::string TypeName() const override { return "MarauderSpawner"; }
};

} // namespace Corvane::Rampart::Core::Fighting
