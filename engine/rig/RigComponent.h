#pragma once
// `RigComponent`: the base of a virtual camera's stage components (its body, its aim,
// its noise). One enabled component per stage on the virtual camera's object takes
// part; a second one of the same stage is ignored (the first in component order wins).

#include "engine/objects/Behaviour.h"
#include "engine/rig/RigCameraState.h"

namespace Engine {

class Transform;
class VirtualCamera;

class RigComponent : public Behaviour {
public:
    virtual RigStage Stage() const = 0;
    // Changes the state for this frame. `deltaTime` is seconds since the last update
    // of this camera, or negative when there was none (the camera just went live):
    // damping then snaps to where it would settle.
    virtual void MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) = 0;
    // The camera's target jumped by `delta` metres (a teleport, a level reset): move
    // whatever the component remembers by the same amount so that no damping trails it.
    virtual void OnTargetObjectWarped(const Transform& target, Vector3 delta) {
        (void)target;
        (void)delta;
    }
};

} // namespace Engine
