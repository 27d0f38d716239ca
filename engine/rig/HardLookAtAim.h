#pragma once
// `HardLookAtAim`: the aim stage that turns the camera to face its look-at target
// exactly (up as near the world's up as it can). Without a target it leaves the
// orientation as the body left it.

#include "engine/rig/RigComponent.h"

namespace Engine {

class HardLookAtAim : public RigComponent {
public:
    RigStage Stage() const override { return RigStage::Aim; }
    void MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) override;

    std::string TypeName() const override { return "HardLookAtAim"; }
};

} // namespace Engine
