#pragma once
// A template camera rig in the test scene: manager, holder with a main camera,
// switcher, mover and rotator, and helpers to give the switcher framings.

#include "app/cameras/CameraHolder.h"
#include "app/cameras/CameraManager.h"
#include "app/cameras/CameraMover.h"
#include "app/cameras/CameraRotator.h"
#include "app/cameras/CameraStateSwitcher.h"
#include "app/cameras/FollowCameraState.h"
#include "app/gamestate/GameStateHandler.h"
#include "app/template/GameLogic_Legacy.h"
#include "engine/camera/Camera.h"
#include "tests/support/EngineFixture.h"

#include <memory>

namespace RampartTests {

class CameraRigFixture : public EngineFixture {
protected:
    // The rig is built inactive, so that the framings are in place before it wakes.
    void BuildRig(std::vector<std::shared_ptr<Rampart::App::Cameras::CameraState>> states) {
        using namespace Rampart::App::Cameras;
        rigObject = &Engine::SceneObject::Create("CameraManager");
        rigObject->SetActive(false);
        manager = &rigObject->AddComponent<CameraManager>();
        Engine::SceneObject& holderObject = Engine::SceneObject::Create("Holder", rigObject);
        holder = &holderObject.AddComponent<CameraHolder>();
        Engine::SceneObject& cameraObject = Engine::SceneObject::Create("MainCamera", &holderObject);
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        camera = &cameraObject.AddComponent<Engine::Camera>();
        holder->_mainCamera = camera;
        switcher = &Engine::SceneObject::Create("States", rigObject).AddComponent<CameraStateSwitcher>();
        switcher->_states = std::move(states);
        Engine::SceneObject& moverObject = Engine::SceneObject::Create("Mover", rigObject);
        mover = &moverObject.AddComponent<CameraMover>();
        rotator = &Engine::SceneObject::Create("Rotator", &moverObject).AddComponent<CameraRotator>();
        manager->ResetParts();
        rigObject->SetActive(true);
    }

    static std::shared_ptr<Rampart::App::Cameras::FollowCameraState>
    Framing(float smoothSpeed, float transitionTime, float fov, Engine::Vector3 offset = {}) {
        auto state = std::make_shared<Rampart::App::Cameras::FollowCameraState>();
        state->smoothSpeed = smoothSpeed;
        state->transitionTime = transitionTime;
        state->fov = fov;
        state->offset = offset;
        return state;
    }

    // A template game loop whose handler the rig reads. The loop is switched off before
    // its first frame, so that it does not run its level preparation.
    static Rampart::App::GameState::GameStateHandler& MakeTemplateLoop() {
        Engine::SceneObject& loopObject = Engine::SceneObject::Create("GameLogic");
        auto& loop = loopObject.AddComponent<Rampart::App::Template::GameLogic_Legacy>();
        loop.SetEnabled(false);
        auto& states = Engine::SceneObject::Create("States", &loopObject)
                           .AddComponent<Rampart::App::GameState::GameStateHandler>();
        loop.ResetStates();
        return states;
    }

    Engine::SceneObject* rigObject = nullptr;
    Rampart::App::Cameras::CameraManager* manager = nullptr;
    Rampart::App::Cameras::CameraHolder* holder = nullptr;
    Engine::Camera* camera = nullptr;
    Rampart::App::Cameras::CameraStateSwitcher* switcher = nullptr;
    Rampart::App::Cameras::CameraMover* mover = nullptr;
    Rampart::App::Cameras::CameraRotator* rotator = nullptr;
};

} // namespace RampartTests
