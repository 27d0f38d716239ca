/*
 * Corrects the height of the rig's position after one pipeline stage. A ray starts at that
 * position, takes its direction from the main camera through the chosen screen point, and meets
 * the plane z = 0; the height gap between the box centre and that hit becomes the shift. x and z
 * pass through unchanged.
 */
#include "app/camerarig/LensrigCustomOffset.h"

#include "app/camerarig/VectorText.h"
#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace Rampart::App::CameraRig {

using Engine::Vector3;

void LensrigCustomOffset::RebuildPlane() {
    _plane = Engine::Plane(Vector3(0.0f, 0.0f, -1.0f), Vector3::Zero());
}

void LensrigCustomOffset::PostPipelineStageCallback(Engine::VirtualCamera& camera, Engine::RigStage stage,
                                                    Engine::RigCameraState& state, float deltaTime) {
    (void)camera;
    (void)deltaTime;
    if (!_focusInSpecificPoint || stage != _applyAfter) {
        return;
    }
    int64_t frame = Engine::Time::FrameCount();
    Engine::Log::Info("Invoke stage {0}, Frame: {1}", Engine::RigStageName(stage), frame);
    if (_isOnlyOdd && frame % 2 == 0) {
        return;
    }
    // Without a box or a main camera there is nothing to measure against: the rig's
    // own placement stands.
    const Engine::BoxCollider* box = _boxCollider.Get();
    Engine::Camera* mainCamera = Engine::Camera::Main();
    if (!box || !mainCamera) {
        return;
    }
    Vector3 center = box->GetBounds().Center;
    Vector3 raw = state.RawPosition;
    Vector3 sample{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                   _targetPosPercent * static_cast<float>(Engine::Screen::Height()), 0.0f};
    Engine::Ray ray(raw, mainCamera->ScreenPointToRay(sample).Direction);
    // The centre stands in for the hit, so a ray that misses the plane gives no shift.
    _expectedPos = center;
    float enter = 0.0f;
    if (_plane.Raycast(ray, enter)) {
        _expectedPos = ray.GetPoint(enter);
    }
    // Since the plane is vertical and the ray keeps its direction, moving the camera in y moves
    // the hit equally: centre 2 and hit 3.5 lower both by 1.5, bringing the hit to 2.
    Vector3 result{raw.x, raw.y + center.y - _expectedPos.y, raw.z};
    Engine::Log::Info("O: {0} C: {1} RO{2} E: {3} D: {4} Result: {5}", VectorText(raw),
                      VectorText(mainCamera->GetTransform().Position()), VectorText(ray.Origin),
                      VectorText(_expectedPos), VectorText(center - _expectedPos), VectorText(result));
    state.RawPosition = result;
    _vcPos = result;
}

} // namespace Rampart::App::CameraRig
