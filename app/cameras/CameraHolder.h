#pragma once
// `CameraHolder`: the rig's part that carries its main camera.

#include "engine/camera/Camera.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::Cameras {

class CameraHolder : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Camera> _mainCamera;

    // Null while unset or gone.
    Engine::Camera* Main() const { return _mainCamera.Get(); }

    std::string TypeName() const override { return "CameraHolder"; }
};

} // namespace Rampart::App::Cameras
