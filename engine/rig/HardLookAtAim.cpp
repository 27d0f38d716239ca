/*
 * Replaces the orientation with one looking from the state's raw position to the target.
 */
#include "engine/rig/HardLookAtAim.h"

#include "engine/objects/Transform.h"
#include "engine/rig/VirtualCamera.h"

namespace Engine {

void HardLookAtAim::MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) {
    (void)deltaTime;
    const Transform* target = camera.LookAt.Get();
    if (!target) {
        return;
    }
    Vector3 toTarget = target->Position() - state.RawPosition;
    // Nearer than 0.00001 m there is no usable direction, so the orientation stays.
    if (toTarget.SqrMagnitude() < 1e-10f) {
        return;
    }
    state.RawOrientation = Quaternion::LookRotation(toTarget);
}

} // namespace Engine
