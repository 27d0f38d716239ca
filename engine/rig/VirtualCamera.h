#pragma once
// The virtual-camera rig: virtual cameras compute where the one real camera should
// stand; the brain on the main camera picks the live one and moves the camera there.
//
// A `VirtualCamera` has a follow target, a look-at target, a priority and a lens. Each
// frame the brain asks the live one to run its pipeline: the state starts from the
// virtual camera's own transform and lens; its body component (e.g. `FramingBody`),
// its aim component (`HardLookAtAim`) and its noise component (`RigNoise`) change it
// in that order, each stage followed by the extensions on the object (`RigExtension`),
// and a last `Finalize` call to the extensions. The raw result is written back to the
// virtual camera's transform; the brain shows the final one (with the noise).
//
// This module uses the engine's objects, math, time and camera; game code adds
// extensions. Main thread only.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/rig/RigCameraState.h"

#include <string>
#include <vector>

namespace Engine {

class RigComponent;
class Transform;

class VirtualCamera : public Behaviour {
public:
    // Set in the builder or by game code.
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    // The brain shows the enabled camera with the highest priority (the most recently
    // enabled one among equals).
    int Priority = 10;
    RigLens Lens;

    // The state of the last pipeline run (valid after the first run).
    const RigCameraState& State() const { return _state; }

    // Runs the pipeline once; see the module paragraph. `deltaTime` in seconds,
    // negative when the camera had no previous frame.
    void UpdateCameraState(float deltaTime);

    // The follow target jumped by `delta`: tells the stage components (see RigComponent).
    void OnTargetObjectWarped(const Transform& target, Vector3 delta);

    // The enabled stage component of that stage on this object, or null.
    RigComponent* GetStageComponent(RigStage stage) const;

    // Every enabled virtual camera, in the order they were enabled.
    static const std::vector<Ref<VirtualCamera>>& Enabled() { return _enabled; }

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "VirtualCamera"; }

private:
    void InvokeExtensions(RigStage stage, RigCameraState& state, float deltaTime);

    RigCameraState _state;
    inline static std::vector<Ref<VirtualCamera>> _enabled;
};

} // namespace Engine
