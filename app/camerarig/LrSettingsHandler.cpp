/*
 * Copies the camera distance from shared settings into the framing body found in Awake. The copy
 * is made once per call, so a later edit of the settings object shows only when ApplySettings runs
 * again.
 */
#include "app/camerarig/LrSettingsHandler.h"

#include "engine/rig/FramingBody.h"
#include "engine/rig/VirtualCamera.h"

namespace Rampart::App::CameraRig {

void LrSettingsHandler::Awake() {
    _virtualCamera = GetComponent<Engine::VirtualCamera>();
    if (Engine::VirtualCamera* camera = _virtualCamera.Get()) {
        _framing = dynamic_cast<Engine::FramingBody*>(camera->GetStageComponent(Engine::RigStage::Body));
    }
    // A body added after this component is not enabled yet when this wakes.
    if (!_framing) {
        _framing = GetComponent<Engine::FramingBody>();
    }
    ApplySettings();
}

void LrSettingsHandler::SetSettings(std::shared_ptr<LensrigCameraSettings> settings) {
    _settings = std::move(settings);
    ApplySettings();
}

void LrSettingsHandler::ApplySettings() {
    Engine::FramingBody* framing = _framing.Get();
    // SetSettings may come before Awake has found the body; the settings are kept, and the call at
    // the end of Awake applies them.
    if (!_settings || !framing) {
        return;
    }
    framing->CameraDistance = _settings->CameraDistance;
}

} // namespace Rampart::App::CameraRig
