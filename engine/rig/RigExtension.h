#pragma once
// `RigExtension`: game code that adjusts a virtual camera's state after its stages.
// An enabled extension on the virtual camera's object is called after each stage
// (body, aim, noise, and finally once more with `Finalize`), in component order, with
// the state it may change.

#include "engine/objects/Behaviour.h"
#include "engine/rig/RigCameraState.h"

namespace Engine {

class VirtualCamera;

class RigExtension : public Behaviour {
public:
    virtual void PostPipelineStageCallback(VirtualCamera& camera, RigStage stage, RigCameraState& state,
                                           float deltaTime) = 0;

    // The virtual camera on this object, or null.
    VirtualCamera* GetVirtualCamera() const;
};

} // namespace Engine
