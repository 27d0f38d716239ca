/*
 * Splits putting on a look into finding the material and wearing it. The finder logs why there is
 * none and returns null, which the second function accepts silently, so callers can chain the two
 * without a check between them.
 */
#include "core/visuals/VisualPreset.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace Rampart::Core::Visuals {

std::shared_ptr<Engine::Material> FindPresetMaterial(std::string_view path, std::string_view user) {
    // Tested apart from a failed lookup so that the warning tells an unnamed material from an
    // unregistered one.
    if (path.empty()) {
        Engine::Log::Warning("'{0}': the visual preset names no material for it; its look stays as it is",
                             user);
        return nullptr;
    }
    std::shared_ptr<Engine::Material> material = Engine::Resources::Load<Engine::Material>(path);
    if (!material) {
        Engine::Log::Warning("'{0}': no material is registered as '{1}'; its look stays as it is", user,
                             path);
    }
    return material;
}

void WearSharedMaterial(const std::vector<Engine::Ref<Engine::Renderer>>& renderers,
                        const std::shared_ptr<Engine::Material>& material) {
    if (!material) {
        return;
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : renderers) {
        // References to destroyed renderers are passed over.
        if (Engine::Renderer* live = renderer.Get()) {
            live->SetSharedMaterial(material);
        }
    }
}

} // namespace Rampart::Core::Visuals
