/*
 * Hands out one material per path: a lookup in the registered assets comes first, so the given
 * colour matters only when nothing is registered there yet.
 */
#include "core/visuals/CodeMaterial.h"

#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

#include <string>

namespace Rampart::Core::Visuals {

std::shared_ptr<Engine::Material> SharedCodeMaterial(std::string_view path, Engine::Color color) {
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(std::string(path), color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

} // namespace Rampart::Core::Visuals
