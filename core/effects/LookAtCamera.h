#pragma once
// `LookAtCamera`: faces the way the camera faces (not toward the camera's position),
// after everything else has moved, so that flat sprites read the same across the
// screen. The engine has no camera yet: `CameraTransform` stands for the main
// camera's transform, set by the scene builder; without one it stays as it is.

#include "engine/math/Quaternion.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <string>

namespace Rampart::Core::Effects {

class LookAtCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> CameraTransform;

    void LateUpdate() override {
        if (const Engine::Transform* camera = CameraTransform.Get()) {
            GetTransform().SetRotation(Engine::Quaternion::LookRotation(camera->Forward(), camera->Up()));
        }
    }

    std::string TypeName() const override { return "LookAtCamera"; }
};

} // namespace Rampart::Core::Effects
