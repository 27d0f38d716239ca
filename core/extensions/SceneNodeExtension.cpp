#include "core/extensions/SceneNodeExtension.h"

#include "engine/log/Contract.h"

namespace Rampart::Core::Extensions {

void SceneNodeExtension::MoveToLayer(Engine::SceneObject& object, int layer) {
    if (layer < 0 || layer > 31) {
        Engine::ContractFailed("MoveToLayer({0}) refused for '{1}': layers are 0..31", layer, object.Name());
        return;
    }
    object.VisitHierarchy([layer](Engine::SceneObject& node) {
        node.SetLayer(layer);
        return true;
    });
}

void SceneNodeExtension::MoveToTag(Engine::SceneObject& object, const std::string& tag, bool needChildren) {
    if (!needChildren) {
        object.SetTag(tag);
        return;
    }
    object.VisitHierarchy([&tag](Engine::SceneObject& node) {
        node.SetTag(tag);
        return true;
    });
}

bool SceneNodeExtension::IsInLayerMask(const Engine::SceneObject& object, std::int32_t mask) {
    // Tested unsigned: as a signed value the bit of layer 31 is the sign bit, and a
    // "greater than 0" test would never see it.
    auto bits = static_cast<std::uint32_t>(mask);
    return (bits & (1u << static_cast<unsigned>(object.Layer()))) != 0u;
}

} // namespace Rampart::Core::Extensions
