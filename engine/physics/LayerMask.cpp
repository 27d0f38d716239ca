#include "engine/physics/LayerMask.h"

#include "engine/loop/Runtime.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// With no engine running the names come from the file itself; callers that get here
// (static set-up before the engine starts) are rare, so it is read each time.
int NameToLayerInFile(std::string_view name) {
    for (const PhysicsLayer& layer : PhysicsSettings::Load().Layers) {
        if (layer.Name == name) {
            return layer.Index;
        }
    }
    return -1;
}

std::string LayerNameInFile(int layer) {
    for (const PhysicsLayer& entry : PhysicsSettings::Load().Layers) {
        if (entry.Index == layer) {
            return entry.Name;
        }
    }
    return {};
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    return Runtime::HasCurrent() ? Runtime::Current().Physics().NameToLayer(name) : NameToLayerInFile(name);
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) {
        return {};
    }
    return Runtime::HasCurrent() ? Runtime::Current().Physics().LayerName(layer) : LayerNameInFile(layer);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

} // namespace Engine
