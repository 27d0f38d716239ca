#pragma once
// `MiniBossSpawner`: makes mini-bosses, each going back and forth between the two
// points of the level at the depth where it appeared.

#include "battle/spawners/Spawner.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::Fighting {

class MiniBossSpawner : public Spawner {
public:
    // Set in the editor: the two points of the patrol (further points are not used).
    std::vector<Engine::Ref<Engine::Transform>> _points;

    // The common steps, then the points as its path, then off it goes. With fewer than
    // two points the mini-boss refuses the path (logged) and hovers where it appeared.
    // A template whose actor is no MiniBoss is destroyed again (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    std::string TypeName() const override { return "MiniBossSpawner"; }
};

} // namespace Corvane::Rampart::Core::Fighting
