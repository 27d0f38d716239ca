#pragma once
// `InnerPlanesAroundCollidersGenerator`: at start, lines the four edges of every
// child mesh with thin wall pieces (two per edge, each from a corner to the edge's
// middle), `GenHeight` tall, hidden unless asked to show them.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Rampart::Core::Grid {

class InnerPlanesAroundCollidersGenerator final : public Engine::Behaviour {
public:
    // Set by the scene builder.
    float GenHeight = 5.0f;
    float GenScaleCoef = 0.3f; // kept with the scenes; not used
    bool IsNeedShowGeneratedMesh = false;
    int FloorLayerMask = -1; // kept with the scenes; not used

    // The pieces made at start, eight per child mesh ("LeftUpGenCollider", ...).
    const std::vector<Engine::Ref<Engine::SceneObject>>& ColliderObjectsInside() const {
        return _colliderObjectsInside;
    }

    void Start() override;

    std::string TypeName() const override { return "InnerPlanesAroundCollidersGenerator"; }

private:
    void GenerateAround(Engine::SceneObject& child);

    std::vector<Engine::Ref<Engine::SceneObject>> _colliderObjectsInside;
};

} // namespace Rampart::Core::Grid
