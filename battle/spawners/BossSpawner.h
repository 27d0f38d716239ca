#pragma once
// `BossSpawner`: makes bosses and sets each on the level's patrol path.

#include "battle/spawners/Spawner.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::Fighting {

class BossSpawner : public Spawner {
public:
    // Set in the editor: the patrol's points in order.
    std::vector<Engine::Ref<Engine::Transform>> _path;

    // The common steps, then the path, then off it goes. A template whose actor is no
    // Boss is destroyed again (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    std::string TypeName() const override { return "BossSpawner"; }
};

} // namespace Corvane::Rampart::Core::Fighting
