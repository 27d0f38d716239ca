/*
 * Each step moves the rig first and then turns it, reaching the mover and rotator through the
 * switcher that owns this framing and that switcher's manager. The chain is looked up anew each
 * time, and a missing link skips that half of the step.
 */
#include "app/cameras/FollowCameraState.h"

#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraMover.h"
#include "app/cameras/CameraRotator.h"
#include "app/cameras/CameraStateSwitcher.h"
#include "engine/objects/Transform.h"

namespace Rampart::App::Cameras {

void FollowCameraState::OnUpdate(float delta) {
    Follow(delta);
    TryLookAt();
}

void FollowCameraState::SetLookTarget(Engine::Transform& target) {
    lookAtTarget = Engine::Ref<Engine::Transform>(target);
    lookAt = true;
}

void FollowCameraState::RemoveLookTarget() {
    lookAtTarget.Reset();
    lookAt = false;
}

void FollowCameraState::Follow(float delta) {
    CameraStateSwitcher* switcher = Controller.Get();
    CameraManager* manager = switcher ? switcher->Manager() : nullptr;
    CameraMover* mover = manager ? manager->Mover() : nullptr;
    if (!mover) {
        return;
    }
    // Speed and offset are read on every step, so a blend in progress shows in the movement at
    // once.
    mover->MoveTowards(manager->GetTargetPosition() + switcher->SmoothedOffset(), switcher->SmoothSpeed(),
                       delta, nullptr);
}

void FollowCameraState::TryLookAt() {
    Engine::Transform* target = lookAtTarget.Get();
    // If the target object goes away, turning stops although `lookAt` stays true.
    if (!lookAt || !target) {
        return;
    }
    CameraStateSwitcher* switcher = Controller.Get();
    CameraManager* manager = switcher ? switcher->Manager() : nullptr;
    CameraRotator* rotator = manager ? manager->Rotator() : nullptr;
    if (!rotator) {
        return;
    }
    // The rig turns to face where the look target stands.
    rotator->RotateTowards(target->Position());
}

} // namespace Rampart::App::Cameras
