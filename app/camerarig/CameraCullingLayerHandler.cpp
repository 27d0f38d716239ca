/*
 * Remembers the camera's culling mask in Awake and derives later masks from it.
 */
#include "app/camerarig/CameraCullingLayerHandler.h"

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"

namespace Rampart::App::CameraRig {

void CameraCullingLayerHandler::Awake() {
    _camera = GetComponent<Engine::Camera>();
    if (Engine::Camera* camera = _camera.Get()) {
        _startingMask = camera->CullingMask();
        return;
    }
    Engine::Log::Warning("{0}: no camera on this object; the culling switch does nothing", Name());
}

void CameraCullingLayerHandler::OffRender(uint32_t disableLayers) {
    if (Engine::Camera* camera = _camera.Get()) {
        // Works from the starting mask, not the current one, so repeated calls do not add up:
        // starting 0111 with 1010 gives 1101 each time.
        camera->SetCullingMask(_startingMask ^ disableLayers);
    }
}

void CameraCullingLayerHandler::Reset() {
    if (Engine::Camera* camera = _camera.Get()) {
        camera->SetCullingMask(_startingMask);
    }
}

} // namespace Rampart::App::CameraRig
