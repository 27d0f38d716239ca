/*
 * Turns the chosen virtual camera's state into the real camera's placement in each late update.
 * LateUpdate picks a camera, runs its pipeline, mixes the result with a stored starting state
 * while a blend runs, and hands it to Apply. Apply remembers what it showed, and that memory is
 * what the next blend starts from.
 */
#include "engine/rig/RigBrain.h"

#include "engine/camera/Camera.h"
#include "engine/objects/Transform.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/time/Time.h"

namespace Engine {

VirtualCamera* RigBrain::PickLive() {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : VirtualCamera::Enabled()) {
        VirtualCamera* camera = ref.Get();
        // Later entries were enabled later and win ties.
        if (camera && camera->IsActiveAndEnabled() && (!best || camera->Priority >= best->Priority)) {
            best = camera;
        }
    }
    return best;
}

void RigBrain::LateUpdate() {
    VirtualCamera* live = PickLive();
    if (!live) {
        _live.Reset();
        return;
    }
    float deltaTime = IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_live != live) {
        // A camera going live has no previous frame of its own: its damping snaps.
        live->UpdateCameraState(-1.0f);
        // The first camera shown cuts, as there is no earlier output to blend from.
        _blending = _hasOutput && DefaultBlendTime > 0.0f;
        // The last output may itself be a mix, so a switch during a blend continues from the
        // picture then shown.
        _blendFrom = _output;
        _blendElapsed = 0.0f;
        _live = live;
    } else {
        live->UpdateCameraState(deltaTime);
        if (_blending) {
            _blendElapsed += deltaTime;
        }
    }

    RigCameraState shown = live->State();
    if (_blending) {
        // With a 2 s blend, 0.5 s elapsed gives t = 0.25; from 1 on the live state is shown
        // unmixed.
        float t = _blendElapsed / DefaultBlendTime;
        if (t >= 1.0f) {
            _blending = false;
        } else {
            shown = RigCameraState::Lerp(_blendFrom, shown, t);
        }
    }
    Apply(shown);
}

void RigBrain::Apply(const RigCameraState& state) {
    _output = state;
    _hasOutput = true;
    Transform& transform = GetTransform();
    transform.SetPosition(state.FinalPosition());
    transform.SetRotation(state.FinalOrientation());
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        return;
    }
    // Lens values the camera refuses would log every frame: only valid ones are passed on.
    if (state.Lens.FieldOfView > 0.0f && state.Lens.FieldOfView < 180.0f) {
        camera->SetFieldOfView(state.Lens.FieldOfView);
    }
    if (state.Lens.NearClipPlane > 0.0f && state.Lens.FarClipPlane > state.Lens.NearClipPlane) {
        camera->SetClipPlanes(state.Lens.NearClipPlane, state.Lens.FarClipPlane);
    }
}

} // namespace Engine
