#include "battle/spawners/SkydiverSpawner.h"

#include "combat/skydivers/DeflectionHandler.h"
#include "combat/skydivers/Skydiver.h"

#include <memory>
#include <utility>

namespace Corvane::Rampart::Core::Fighting {

Spawner::ActorHolder* SkydiverSpawner::Spawn(const ActorConfig& actorConfig, SpawnType spawnType) {
    using ::Rampart::Combat::Skydivers::Skydiver;
    auto* skydiver = MakeActor<Skydiver>(actorConfig, spawnType);
    if (!skydiver) {
        return nullptr;
    }
    // A skydiver that refuses its configuration reports its own death and goes: it was
    // made, and counts once.
    if (!InitActor(*skydiver, actorConfig, [&](std::unique_ptr<ActorConfig> copy) {
            skydiver->Init(*this, std::move(copy), BuffManager, *VisualService, _deflectionHandler.Get());
        })) {
        return nullptr;
    }
    return skydiver;
}

} // namespace Corvane::Rampart::Core::Fighting
