#pragma once
// `LrSettingsHandler`: on a virtual camera, puts a `LensrigCameraSettings`' distance
// onto the camera's framing body. Applied once when created and on every
// `SetSettings`.

#include "app/camerarig/LensrigCameraSettings.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class FramingBody;
class VirtualCamera;
} // namespace Engine

namespace Rampart::App::CameraRig {

class LrSettingsHandler : public Engine::Behaviour {
public:
    // Set in the builder; may be empty.
    std::shared_ptr<LensrigCameraSettings> _settings;

    void Awake() override;

    // Stores the settings and applies them (empty settings are stored and change nothing).
    void SetSettings(std::shared_ptr<LensrigCameraSettings> settings);
    // The framing body's camera distance = the settings' `CameraDistance`. Nothing
    // happens without settings or without a framing body (a camera whose body stage
    // is of another kind has no distance to set).
    void ApplySettings();

    std::string TypeName() const override { return "LrSettingsHandler"; }

private:
    Engine::Ref<Engine::VirtualCamera> _virtualCamera;
    Engine::Ref<Engine::FramingBody> _framing;
};

} // namespace Rampart::App::CameraRig
