/*
 * Makes the dead body's material available by path and puts the configured one on a dying actor's
 * renderers. Registration has to come before the first death that names this path, or the lookup
 * finds nothing.
 */
#include "combat/actors/ActorMaterials.h"

#include "combat/actors/AIConfig.h"
#include "core/visuals/VisualPreset.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace Rampart::Combat::Actors {
namespace {

constexpr const char* DeadPath = "Materials/Actors/Dead";
constexpr Engine::Color DeadColor{0.32f, 0.30f, 0.28f, 1.0f};

} // namespace

void RegisterActorMaterials() {
    // An already registered material is kept, so renderers sharing it are not split between two
    // instances.
    if (Engine::Resources::Load<Engine::Material>(DeadPath)) {
        return;
    }
    Engine::Resources::Register<Engine::Material>(DeadPath, std::make_shared<Engine::Material>(DeadPath, DeadColor));
}

void WearDeathMaterial(const std::vector<Engine::Ref<Engine::Renderer>>& renderers, const AIConfig& config,
                       std::string_view user) {
    // An empty path is a valid setting, so it returns before a lookup that would log it as
    // missing.
    if (config.DeathMaterial().empty()) {
        return;
    }
    Core::Visuals::WearSharedMaterial(renderers,
                                      Core::Visuals::FindPresetMaterial(config.DeathMaterial(), user));
}

} // namespace Rampart::Combat::Actors
