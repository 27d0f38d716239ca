#pragma once
// A main camera driven by the rig's brain and one virtual camera, for the tests of the
// camera-rig extensions.

#include "engine/camera/Camera.h"
#include "engine/objects/Transform.h"
#include "engine/rig/RigBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

namespace RampartTests {

class CameraRigFixture : public EngineFixture {
protected:
    CameraRigFixture() {
        Engine::SceneObject& main = Engine::SceneObject::Create("Main Camera");
        main.SetTag(Engine::Camera::MainCameraTag);
        mainCamera = &main.AddComponent<Engine::Camera>();
        brain = &main.AddComponent<Engine::RigBrain>();
        brain->DefaultBlendTime = 0.0f;
        virtualObject = &Engine::SceneObject::Create("Fight Camera");
        virtualCamera = &virtualObject->AddComponent<Engine::VirtualCamera>();
    }

    Engine::Vector3 Shown() const { return mainCamera->GetTransform().Position(); }

    Engine::Camera* mainCamera = nullptr;
    Engine::RigBrain* brain = nullptr;
    Engine::SceneObject* virtualObject = nullptr;
    Engine::VirtualCamera* virtualCamera = nullptr;
};

} // namespace RampartTests
