/*
 * Sends the pointer through a camera ray to a physics hit, then projects that hit back to the
 * screen for the marker and the log. A frame without a camera or a hit ends early and leaves the
 * marker where it was.
 */
#include "app/camerarig/TestRaycast.h"

#include "app/camerarig/VectorText.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Rampart::App::CameraRig {

void TestRaycast::Update() {
    // Looked up again only while the reference is empty, as after the camera is gone.
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        return;
    }
    Engine::Vector2 pointer = Engine::Input::MousePosition();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit)) {
        return;
    }
    Engine::Vector3 screen = camera->WorldToScreenPoint(hit.Point);
    Engine::RectTransform* marker = _rectTransform.Get();
    Engine::Canvas* canvas = _canvas.Get();
    // A zero scale factor (a canvas not laid out yet) would send the marker to infinity.
    if (marker && canvas && canvas->ScaleFactor() > 0.0f) {
        // Turns screen pixels into canvas units: x 960 at a scale factor of 2 becomes 480.
        float scale = canvas->ScaleFactor();
        marker->SetAnchoredPosition({screen.x / scale, screen.y / scale});
    }
    Engine::Log::Info("WP: {0} SP: {1}", VectorText(hit.Point), VectorText(screen));
}

} // namespace Rampart::App::CameraRig
