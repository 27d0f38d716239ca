#pragma once
// `OverlayCamera`: puts the camera on its own object into the main camera's overlay
// stack, once, at its first frame.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Rampart::App::Cameras {

class OverlayCamera : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override { AddToStack(); }

    // Appends the overlay camera to the main camera's stack unless it is there already
    // (or there is no main camera, or it is the main camera itself).
    void AddToStack();

    std::string TypeName() const override { return "OverlayCamera"; }

private:
    Engine::Ref<Engine::Camera> _overlayCamera;
};

} // namespace Rampart::App::Cameras
