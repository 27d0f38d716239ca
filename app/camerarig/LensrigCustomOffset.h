#pragma once
// `LensrigCustomOffset`: shifts the virtual camera up or down so that a box's centre
// appears at a chosen height of the screen, sampled along the main camera's view
// against the plane z = 0. It logs what it does on every call, for tuning.

#include "engine/math/Plane.h"
#include "engine/objects/Ref.h"
#include "engine/rig/RigExtension.h"

#include <string>

namespace Engine {
class BoxCollider;
}

namespace Rampart::App::CameraRig {

class LensrigCustomOffset : public Engine::RigExtension {
public:
    // Set in the builder.
    Engine::Ref<Engine::BoxCollider> _boxCollider;
    Engine::RigStage _applyAfter = Engine::RigStage::Aim;
    // Screen-height fraction where the box centre should appear.
    float _targetPosPercent = 0.5f;
    // The extension acts only while set.
    bool _focusInSpecificPoint = false;
    // Act only on odd frame numbers (the stage line is logged on every frame).
    bool _isOnlyOdd = false;

    void Start() override { RebuildPlane(); }
    // The plane z = 0, facing -z; rebuilt at the first frame.
    void RebuildPlane();

    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                   Engine::RigCameraState& state, float deltaTime) override;

    Engine::Vector3 ExpectedPosition() const { return _expectedPos; }
    // The last position written.
    Engine::Vector3 WrittenPosition() const { return _vcPos; }

    std::string TypeName() const override { return "LensrigCustomOffset"; }

private:
    Engine::Plane _plane{Engine::Vector3(0.0f, 0.0f, -1.0f), Engine::Vector3::Zero()};
    Engine::Vector3 _expectedPos;
    Engine::Vector3 _vcPos;
};

} // namespace Rampart::App::CameraRig
