/*
 * Reads the aim point's state once per frame and mirrors it in the crosshair: which look is
 * visible, which way it faces and how full its bar is. Nothing is written back to the point, and a
 * hidden crosshair skips the turning and the bar.
 */
#include "battle/level/ShootingPointMarker.h"

#include "battle/level/ShootingPointBase.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& look, bool show) {
    Engine::SceneObject* object = look.Get();
    // Only a real change reaches SetActive, though this is asked every frame; an unset look is
    // skipped.
    if (object != nullptr && object->ActiveSelf() != show) {
        object->SetActive(show);
    }
}

} // namespace

void ShootingPointMarker::LateUpdate() {
    const ShootingPointBase* point = _shootingPoint.Get();
    const bool shown = point != nullptr && point->IsActive() && point->IsShow();
    const bool shooting = shown && point->CurrentMode() == ShootingPointBase::Mode::Shoot;
    // While the point is shown, any mode other than Shoot gets this look, None included.
    Show(_reloadLook, shown && !shooting);
    Show(_shootLook, shooting);
    if (!shown) {
        return;
    }
    FaceCamera();
    Engine::Transform* fill = _reloadFill.Get();
    if (fill == nullptr) {
        return;
    }
    Engine::Vector3 scale = fill->LocalScale();
    scale.y = point->ReloadProgress();
    fill->SetLocalScale(scale);
}

void ShootingPointMarker::FaceCamera() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    const Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 toCamera = camera->GetTransform().Position() - transform.Position();
    toCamera.y = 0.0f;
    // A camera straight above or below leaves no horizontal direction to normalise, so the last
    // rotation stays. The limit is on the squared length: 1e-6 means a distance of 0.001.
    if (toCamera.SqrMagnitude() < 1e-6f) {
        return;
    }
    // The cross looks the same from either side: turning its normal (x) by less than a
    // quarter turn keeps it upright.
    if (Engine::Vector3::Dot(toCamera, Engine::Vector3::Right()) < 0.0f) {
        // For a direction of (-3, 0, 4) the normal turns towards (3, 0, -4), about 53 degrees
        // instead of 127.
        toCamera = toCamera * -1.0f;
    }
    transform.SetRotation(
        Engine::Quaternion::FromToRotation(Engine::Vector3::Right(), toCamera.Normalized()));
}

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
