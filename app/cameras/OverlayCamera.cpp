/*
 * Awake must run before AddToStack, which returns at once while the reference to this object's
 * camera is empty.
 */
#include "app/cameras/OverlayCamera.h"

#include "engine/camera/Camera.h"

#include <algorithm>

namespace Rampart::App::Cameras {

void OverlayCamera::Awake() {
    _overlayCamera = Engine::Ref<Engine::Camera>(GetComponent<Engine::Camera>());
}

void OverlayCamera::AddToStack() {
    Engine::Camera* overlay = _overlayCamera.Get();
    Engine::Camera* main = Engine::Camera::Main();
    // A camera stacked over itself would be drawn twice.
    if (!overlay || !main || main == overlay) {
        return;
    }
    std::vector<Engine::Ref<Engine::Camera>>& stack = main->Stack();
    Engine::Ref<Engine::Camera> ref(*overlay);
    // Searching first keeps a single entry in the stack however often this is called.
    if (std::find(stack.begin(), stack.end(), ref) == stack.end()) {
        stack.push_back(ref);
    }
}

} // namespace Rampart::App::Cameras
