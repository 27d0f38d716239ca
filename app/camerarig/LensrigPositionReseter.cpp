/*
 * Remembers the object's pose at its first frame and returns the rig to it on request. Rotation is
 * set directly, while the move is handed to the framing body as a target warp.
 */
#include "app/camerarig/LensrigPositionReseter.h"

#include "engine/objects/Transform.h"
#include "engine/rig/FramingBody.h"
#include "engine/rig/VirtualCamera.h"

namespace Rampart::App::CameraRig {

void LensrigPositionReseter::Awake() {
    _virtualCamera = GetComponent<Engine::VirtualCamera>();
    if (Engine::VirtualCamera* camera = _virtualCamera.Get()) {
        _framing = dynamic_cast<Engine::FramingBody*>(camera->GetStageComponent(Engine::RigStage::Body));
    }
    // Covers both an object without a virtual camera and one whose body stage is not a
    // `FramingBody`.
    if (!_framing) {
        _framing = GetComponent<Engine::FramingBody>();
    }
}

void LensrigPositionReseter::Start() {
    _startPos = GetTransform().Position();
    _startRotation = GetTransform().Rotation();
    _started = true;
}

void LensrigPositionReseter::ResetPosition() {
    // Before the first frame there is no remembered pose to go back to.
    if (!_started) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    transform.SetRotation(_startRotation);
    Engine::Vector3 current = transform.Position();
    // The height is left out of the jump: from (10, 7, 30) back to a start of (0, 5, 0) it is
    // (-10, 0, -30).
    Engine::Vector3 jump{_startPos.x - current.x, 0.0f, _startPos.z - current.z};
    Engine::FramingBody* framing = _framing.Get();
    if (!framing) {
        return;
    }
    Engine::VirtualCamera* camera = _virtualCamera.Get();
    const Engine::Transform* target = camera ? camera->Follow.Get() : nullptr;
    // Without a follow target the rig's own transform is named as the warped object.
    framing->OnTargetObjectWarped(target ? *target : transform, jump);
}

} // namespace Rampart::App::CameraRig
