#pragma once
// `CameraBillboard`: turns its object as the camera is turned, plus a fixed offset.
// Its target is the main camera's transform, taken at creation; Init or Target may
// replace it, and without one it stays as it is.

#include "core/effects/BillboardBase.h"
#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"

#include <string>

namespace Rampart::Core::Effects {

class CameraBillboard : public BillboardBase {
public:
    // Set in the editor: degrees about x, y and z, applied after the target's rotation.
    Engine::Vector3 rotationOffset;

    void Awake() override {
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            Target = &camera->GetTransform();
        }
    }
    void Update() override { LookAtTarget(); }
    void LookAtTarget() override {
        if (const Engine::Transform* target = Target.Get()) {
            GetTransform().SetRotation(target->Rotation() * Engine::Quaternion::Euler(rotationOffset));
        }
    }

    std::string TypeName() const override { return "CameraBillboard"; }
};

} // namespace Rampart::Core::Effects
