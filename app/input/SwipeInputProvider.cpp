/*
 * Turns vertical pointer movement into a clamped value by comparing two camera rays. A press
 * stores the first ray; each sample measures its height change against the stored ray and then
 * replaces it. Both steps get the camera through one guard, so without a camera neither the ray
 * nor the value changes.
 */
#include "app/input/SwipeInputProvider.h"

#include "app/input/InputConfig.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace Rampart::App::Input {
namespace {

// How far along each ray the compared points lie, in world units.
constexpr float SampleDistance = 5.0f;

} // namespace

void SwipeInputProvider::Update() {
    FollowPrimaryPointer();
}

void SwipeInputProvider::OnPonterDown() {
    Engine::Camera* camera = RequireCamera();
    if (camera == nullptr) {
        return;
    }
    // Reached only with a camera, so a press without one leaves IsPointerDown as it was.
    IsPointerDown = true;
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    _startRay = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
}

void SwipeInputProvider::UpdateValue() {
    Engine::Camera* camera = RequireCamera();
    if (camera == nullptr) {
        return;
    }
    Engine::Ray ray = camera->ScreenPointToRay(GetInputPosition());
    float before = _startRay.GetPoint(SampleDistance).y;
    float after = ray.GetPoint(SampleDistance).y;
    // With a sensitivity of 0.5, a rise of 0.2 gives 0.2 * 0.5 * 100 = 10. A rise of 3 is cut to 1
    // and gives 50, which the default _maxValue then cuts to 30.
    float scaled =
        Engine::Mathf::Clamp(after - before, -1.0f, 1.0f) * InputConfig::Instance().Sensetivity * 100.0f;
    Value = Engine::Mathf::Clamp(scaled, -_maxValue, _maxValue);
    // The next sample measures from here, so Value is the change per sample, not the distance
    // since the press.
    _startRay = ray;
}

Engine::Vector3 SwipeInputProvider::GetInputPosition() const {
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    return {static_cast<float>(Engine::Screen::Width()) * 0.5f, pointer.y, 0.0f};
}

Engine::Camera* SwipeInputProvider::RequireCamera() {
    Engine::Camera* camera = _camera.Get();
    // The reference is read again on each call, so a camera set after the report is still picked
    // up.
    if (camera != nullptr || _reportedMissingCamera) {
        return camera;
    }
    _reportedMissingCamera = true;
    Engine::ContractFailed("SwipeInputProvider on '{0}': no camera is set in _camera; the swipe stays still",
                           GetSceneObject().Name());
    return nullptr;
}

} // namespace Rampart::App::Input
