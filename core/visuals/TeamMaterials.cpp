/*
 * Makes the flat-coloured materials that the looks name by path and registers them as shared
 * assets. Each look's position in its list sets its shade. Registration goes through the same
 * lookup as a single request, so calling it again replaces nothing.
 */
#include "core/visuals/TeamMaterials.h"

#include "core/visuals/VisualSettings.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Rampart::Core::Visuals {
namespace {

constexpr Engine::Color PlayerColor{0.15f, 0.45f, 1.0f, 1.0f};
constexpr Engine::Color EnemyColor{0.95f, 0.15f, 0.1f, 1.0f};

// Index 0 keeps the full colour, index 1 gets 1 / 1.35 = about 0.74 of it, index 2 about 0.59.
// Alpha stays 1.
Engine::Color Shade(Engine::Color color, std::size_t index) {
    const float factor = 1.0f / (1.0f + 0.35f * static_cast<float>(index));
    return Engine::Color{color.r * factor, color.g * factor, color.b * factor, 1.0f};
}

void RegisterLooks(const std::vector<VisualPreset>& looks, Engine::Color color) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const VisualPreset& look = looks[i];
        for (const std::string* path :
             {&look.CommonMaterial, &look.BlockMaterial, &look.RocketMaterial, &look.BulletMaterial}) {
            if (!path->empty()) {
                SharedMaterial(*path, Shade(color, i));
            }
        }
    }
}

} // namespace

std::shared_ptr<Engine::Material> SharedMaterial(std::string_view path, Engine::Color color) {
    if (auto existing = Engine::Resources::Load<Engine::Material>(path)) {
        return existing;
    }
    auto made = std::make_shared<Engine::Material>(std::string(path), color);
    Engine::Resources::Register<Engine::Material>(path, made);
    return made;
}

void RegisterTeamMaterials(const VisualSettings& settings) {
    // Player looks go first: a path named by both sides keeps the player's blue.
    RegisterLooks(settings.PlayerPreset, PlayerColor);
    RegisterLooks(settings._visualPresets, EnemyColor);
}

} // namespace Rampart::Core::Visuals
