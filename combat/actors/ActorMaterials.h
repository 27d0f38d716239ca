#pragma once
// The materials of actors that code makes rather than the content: the dead body's
// grey, which AIConfig names as "Materials/Actors/Dead"; and how a dead actor's
// renderers put on AIConfig's death material.

#include "engine/objects/Ref.h"

#include <string_view>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Rampart::Combat::Actors {

class AIConfig;

// Registers them with the running engine's resources; a second call does nothing.
void RegisterActorMaterials();

// Every live renderer of the list wears `config`'s death material. Nothing changes when
// the configuration names none; a name that is not registered is logged with `user`
// (the dying actor) and changes nothing either.
void WearDeathMaterial(const std::vector<Engine::Ref<Engine::Renderer>>& renderers, const AIConfig& config,
                       std::string_view user);

} // namespace Rampart::Combat::Actors
