#pragma once
// `SkydiverSpawner`: makes skydivers and starts each with the level's deflection
// handler, so that the deflection zones of the sky can steer its descent toward the
// landing zones beside the player's tower.

#include "battle/spawners/Spawner.h"

#include <string>

namespace Rampart::Combat::Skydivers {
class DeflectionHandler;
}

namespace Corvane::Rampart::Core::Fighting {

class SkydiverSpawner : public Spawner {
public:
    // Set in the editor. May be empty: the skydivers then fall straight down whatever
    // zone they sink through.
    Engine::Ref<::Rampart::Combat::Skydivers::DeflectionHandler> _deflectionHandler;

    // The common steps, with the skydiver's own Init, which also takes the deflection
    // handler. A template whose actor is no Skydiver is destroyed again (logged).
    ActorHolder* Spawn(const ActorConfig& actorConfig, SpawnType spawnType) override;

    std::string TypeName() const override { return "SkydiverSpawner"; }
};

} // namespace Corvane::Rampart::Core::Fighting
