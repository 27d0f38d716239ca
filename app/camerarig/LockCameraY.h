#pragma once
// `LockCameraY`: pins the virtual camera's height after its body stage.

#include "engine/rig/RigExtension.h"

#include <string>

namespace Rampart::App::CameraRig {

class LockCameraY : public Engine::RigExtension {
public:
    // World height, metres.
    float YPosition = 10.0f;

    void PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                   Engine::RigCameraState& state, float deltaTime) override;

    std::string TypeName() const override { return "LockCameraY"; }
};

} // namespace Rampart::App::CameraRig
