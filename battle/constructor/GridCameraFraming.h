#pragma once
// `GridCameraFraming`: the build stage's camera framing. An extension of the build
// stage's virtual camera that, after the body stage, puts the camera on its own view
// axis in front of the whole build grid, far enough back that every tile (with
// `Padding` around them) fits the lens in width and height, whatever the picture's
// aspect: the portrait phone picture is bound by the grid's width. The view direction
// stays as the virtual camera's transform sets it. Without a generated grid it leaves
// the camera where it is.

#include "engine/objects/Ref.h"
#include "engine/rig/RigExtension.h"

#include <string>

namespace Corvane::Rampart::Core::Constructor {

class ConstructorGrid;

class GridCameraFraming final : public Engine::RigExtension {
public:
    // Set in the builder.
    Engine::Ref<ConstructorGrid> _grid;
    // World units kept free around the outer tiles' edges.
    float Padding = 0.6f;

    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                   Engine::RigCameraState& state, float deltaTime) override;

    std::string TypeName() const override { return "GridCameraFraming"; }
};

} // namespace Corvane::Rampart::Core::Constructor
