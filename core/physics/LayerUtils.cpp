#include "core/physics/LayerUtils.h"

#include "core/extensions/SceneNodeExtension.h"

#include <cstdint>

namespace Rampart::Core::Physics {

bool LayerUtils::CheckForComparerLayer(Engine::LayerMask layerMask, const Engine::SceneObject& object) {
    return Extensions::SceneNodeExtension::IsInLayerMask(object, layerMask.Value);
}

Engine::LayerMask LayerUtils::LayerToLayerMask(int layer) {
    // Shifted unsigned: 1 << 31 on a signed int is the one shift that overflows.
    const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(layer) & 31u);
    return Engine::LayerMask(static_cast<int>(bit));
}

} // namespace Rampart::Core::Physics
