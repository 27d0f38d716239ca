#pragma once
// `VisualPreset`: the four materials of one look of a side, as resource paths of
// code-registered materials (an empty path names none). `FindPresetMaterial` and
// `WearSharedMaterial` serve every component that puts a look on renderers.

#include "engine/json/Field.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Rampart::Core::Visuals {

struct VisualPreset {
    std::string CommonMaterial;
    std::string BlockMaterial;
    std::string RocketMaterial;
    std::string BulletMaterial;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("CommonMaterial", &VisualPreset::CommonMaterial),
                               Engine::Field("BlockMaterial", &VisualPreset::BlockMaterial),
                               Engine::Field("RocketMaterial", &VisualPreset::RocketMaterial),
                               Engine::Field("BulletMaterial", &VisualPreset::BulletMaterial));
    }
};

// The material registered under `path`. Null, with a warning naming `user` (the object
// that wanted it), when the path is empty or names no material: the caller then leaves
// its renderers as they are rather than stripping them of every material.
std::shared_ptr<Engine::Material> FindPresetMaterial(std::string_view path, std::string_view user);

// Every live renderer of the list, in order, wears `material` as its shared material;
// nothing for a null material.
void WearSharedMaterial(const std::vector<Engine::Ref<Engine::Renderer>>& renderers,
                        const std::shared_ptr<Engine::Material>& material);

} // namespace Rampart::Core::Visuals
