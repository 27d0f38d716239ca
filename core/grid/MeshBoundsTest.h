#pragma once
// `MeshBoundsTest`: a level-building aid. Each press of the primary pointer on an
// object with a mesh puts two markers on that mesh's extents through the point
// pressed, across x on one press and across z on the next, and logs how far each
// marker is from the point.

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Rampart::Core::Grid {

class MeshBoundsTest final : public Engine::Behaviour {
public:
    static constexpr float MarkerScale = 0.15f;

    // Made at start: two small spheres.
    Engine::Ref<Engine::Transform> Marker1;
    Engine::Ref<Engine::Transform> Marker2;
    // 0 on presses that measure across x, 1 on those across z.
    int ClickCount = 0;

    void Start() override;
    // Polls the pointer; a press without a main camera is a broken contract.
    void Update() override;

    // One press at the screen point: moves the markers when the camera's ray hits an
    // object with a mesh; true when it did. The counter advances either way.
    bool Press(const Engine::Camera& camera, Engine::Vector2 screenPoint);

    std::string TypeName() const override { return "MeshBoundsTest"; }
};

} // namespace Rampart::Core::Grid
