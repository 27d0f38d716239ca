#pragma once
// `RigBrain`: the component on the main camera that shows the virtual cameras. In
// each late update (after the game has moved the targets) it picks the live virtual
// camera (VirtualCamera.h), runs its pipeline and puts the camera at its final state.
// When the live camera changes it blends from what was on screen to the new one over
// `DefaultBlendTime` seconds. Without any enabled virtual camera the camera is left
// alone.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/rig/RigCameraState.h"

#include <string>

namespace Engine {

class VirtualCamera;

class RigBrain : public Behaviour {
public:
    // Seconds; 0 or less cuts.
    float DefaultBlendTime = 2.0f;
    // Blends and damping in real time rather than game time.
    bool IgnoreTimeScale = false;

    // The live virtual camera of the last update, or empty.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return _live; }
    bool IsBlending() const { return _blending; }
    // What the camera was last given.
    const RigCameraState& Output() const { return _output; }

    // The enabled virtual camera the brain would show now, or null.
    static VirtualCamera* PickLive();

    void LateUpdate() override;

    std::string TypeName() const override { return "RigBrain"; }

private:
    void Apply(const RigCameraState& state);

    Ref<VirtualCamera> _live;
    RigCameraState _output;
    RigCameraState _blendFrom;
    float _blendElapsed = 0.0f;
    bool _hasOutput = false;
    bool _blending = false;
};

} // namespace Engine
