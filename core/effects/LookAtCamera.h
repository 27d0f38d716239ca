#pragma once
// `LookAtCamera`: faces the way the main camera faces (not toward the camera's
// position), after everything else has moved, so that flat sprites read the same
// across the screen. The camera is the main one when the component wakes; without one
// it stays as it is.

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Effects {

class LookAtCamera : public Engine::Behaviour {
public:
    void Awake() override { _mCamera = Engine::Camera::Main(); }

    void LateUpdate() override {
        if (const Engine::Camera* camera = _mCamera.Get()) {
            const Engine::Transform& view = camera->GetTransform();
            GetTransform().SetRotation(Engine::Quaternion::LookRotation(view.Forward(), view.Up()));
        }
    }

    std::string TypeName() const override { return "LookAtCamera"; }

private:
    Engine::Ref<Engine::Camera> _mCamera;
};

} // namespace Rampart::Core::Effects
