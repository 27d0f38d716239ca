#pragma once
// `CameraManagerDebug`: steps the template rig through its framings from the keyboard,
// for trying framings out while playing.

#include "engine/input/KeyCode.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::App::Cameras {

class CameraManagerDebug : public Engine::Behaviour {
public:
    Engine::KeyCode _nextStateKey = Engine::KeyCode::E;
    Engine::KeyCode _previousStateKey = Engine::KeyCode::Q;

    void Update() override;

    std::string TypeName() const override { return "CameraManagerDebug"; }
};

} // namespace Rampart::App::Cameras
