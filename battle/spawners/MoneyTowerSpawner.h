#pragma once
// `MoneyTowerSpawner`: makes the money tower of the money-tower mode, which stays
// where it appears.

#include "battle/spawners/Spawner.h"

#include <string>

namespace Corvane::Rampart::Core::Fighting {

class MoneyTowerSpawner : public Spawner {
public:
    // The common steps only. A template whose actor is no MoneyTower is destroyed again
    // (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    std::string TypeName() const override { return "MoneyTowerSpawner"; }
};

} // namespace Corvane::Rampart::Core::Fighting
