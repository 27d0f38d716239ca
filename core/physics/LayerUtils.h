#pragma once
// `LayerUtils`: layer-mask tests for the physics helpers. A mask is 32 bits, bit L for
// layer L; layer 31 is the sign bit and counts like any other.

#include "engine/physics/LayerMask.h"

namespace Engine {
class SceneObject;
}

namespace Rampart::Core::Physics {

class LayerUtils {
public:
    LayerUtils() = delete;

    // Whether the object's layer is in the mask.
    static bool CheckForComparerLayer(Engine::LayerMask layerMask, const Engine::SceneObject& object);
    // The mask of one layer; the layer is taken modulo 32 (its low five bits).
    static Engine::LayerMask LayerToLayerMask(int layer);
};

} // namespace Rampart::Core::Physics
