/*
 * Reads the physics settings asset and refuses inconsistent values. Load passes what it parsed to
 * Validate, which stops at the first broken rule by throwing through Fail, so one error shows at a
 * time. Layers are checked before the ignored pairs, because pairs refer to layers by name.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/json/JsonError.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view source, std::string_view field, std::string_view problem) {
    throw JsonError(fmt::format("{0}: field '{1}': {2}", source, field, problem));
}

bool HasLayerNamed(const std::vector<PhysicsLayer>& layers, std::string_view name) {
    return std::any_of(layers.begin(), layers.end(),
                       [name](const PhysicsLayer& layer) { return layer.Name == name; });
}

} // namespace

std::vector<PhysicsLayer> PhysicsSettings::BuiltInLayers() {
    return {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
}

PhysicsSettings PhysicsSettings::Load() {
    std::optional<PhysicsSettings> loaded = Resources::LoadJson<PhysicsSettings>(AssetPath);
    if (!loaded) {
        // The defaults skip Validate: the built-in layers have distinct indices and names, and no
        // pair is ignored.
        return PhysicsSettings{};
    }
    loaded->Validate(fmt::format("{0}.json", AssetPath));
    // Without the move, the settings would be copied out of the optional, lists included.
    return std::move(*loaded);
}

void PhysicsSettings::Validate(std::string_view source) const {
    for (size_t i = 0; i < Layers.size(); ++i) {
        const PhysicsLayer& layer = Layers[i];
        // PhysicsWorld subscripts its 32 layer names with this index unchecked.
        if (layer.Index < 0 || layer.Index > 31) {
            Fail(source, fmt::format("Layers[{0}].Index", i),
                 fmt::format("{0} is outside 0..31", layer.Index));
        }
        if (layer.Name.empty()) {
            Fail(source, fmt::format("Layers[{0}].Name", i), "a layer needs a name");
        }
        // Looking only at earlier entries compares each two layers once and blames the later one:
        // indices 0, 4, 4 fail at Layers[2].Index.
        for (size_t j = 0; j < i; ++j) {
            if (Layers[j].Index == layer.Index) {
                Fail(source, fmt::format("Layers[{0}].Index", i),
                     fmt::format("layer {0} is already named \"{1}\"", layer.Index, Layers[j].Name));
            }
            if (Layers[j].Name == layer.Name) {
                Fail(source, fmt::format("Layers[{0}].Name", i),
                     fmt::format("\"{0}\" already names layer {1}", layer.Name, Layers[j].Index));
            }
        }
    }
    // PhysicsWorld turns these names into mask subscripts without testing for the -1 an unknown
    // name gives.
    for (size_t i = 0; i < IgnoredCollisions.size(); ++i) {
        const PhysicsLayerPair& pair = IgnoredCollisions[i];
        if (!HasLayerNamed(Layers, pair.A)) {
            Fail(source, fmt::format("IgnoredCollisions[{0}].A", i),
                 fmt::format("no layer is named \"{0}\"", pair.A));
        }
        if (!HasLayerNamed(Layers, pair.B)) {
            Fail(source, fmt::format("IgnoredCollisions[{0}].B", i),
                 fmt::format("no layer is named \"{0}\"", pair.B));
        }
    }
}

} // namespace Engine
