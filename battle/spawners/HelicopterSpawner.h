#pragma once
// `HelicopterSpawner`: makes attack helicopters and sets each on the patrol path. The
// helicopters of a level fly the path in turn shifted by nothing, by +offset and by
// −offset, so that three in the air do not fly in one another's track.

#include "battle/spawners/Spawner.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Rampart::Core::Fighting {

class HelicopterSpawner : public Spawner {
public:
    // Set in the editor.
    std::vector<Engine::Ref<Engine::Transform>> _path;
    Engine::Vector3 _pathOffset;

    // The common steps, then the path with the offset of the helicopter's turn (the
    // count of helicopters made mod 3: 0 none, 1 +offset, 2 −offset), then off it goes.
    // A template whose actor is no Helicopter is destroyed again (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    // Helicopters made so far by this spawner.
    int HelicopterCounter() const { return _helicopterCounter; }

    std::string TypeName() const override { return "HelicopterSpawner"; }

private:
    int _helicopterCounter = 0;
};

} // namespace Corvane::Rampart::Core::Fighting
