/*
 * Moves a remembered point toward the target, then backs the camera off from it along the
 * orientation already in the state.
 */
#include "engine/rig/FramingBody.h"

#include "engine/objects/Transform.h"
#include "engine/rig/VirtualCamera.h"

#include <cmath>

namespace Engine {

void FramingBody::MutateCameraState(VirtualCamera& camera, RigCameraState& state, float deltaTime) {
    const Transform* target = camera.Follow.Get();
    if (!target) {
        // Nothing to follow: the camera stays where its transform stands.
        _hasTrackedPoint = false;
        return;
    }
    Vector3 wanted = target->Position() + TrackedObjectOffset;
    if (!_hasTrackedPoint || deltaTime < 0.0f || Damping <= 0.0f) {
        _trackedPoint = wanted;
    } else {
        // Exponential easing closes the same share per second at any frame rate: for a still
        // target and Damping 1, one 0.2 s step covers about 18%, as do two of 0.1 s.
        float share = 1.0f - std::exp(-deltaTime / Damping);
        _trackedPoint = _trackedPoint + (wanted - _trackedPoint) * share;
    }
    _hasTrackedPoint = true;
    float distance = CameraDistance < 0.0f ? 0.0f : CameraDistance;
    state.RawPosition = _trackedPoint - (state.RawOrientation * Vector3::Forward()) * distance;
}

void FramingBody::OnTargetObjectWarped(const Transform& target, Vector3 delta) {
    (void)target;
    // Without a tracked point the next update snaps to the target anyway.
    if (_hasTrackedPoint) {
        _trackedPoint += delta;
    }
}

} // namespace Engine
