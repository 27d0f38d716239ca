#pragma once
// `ButtonKineTrigger`: fires every frame in which its key was released (`Up`), pressed
// (`Down`) or is held (`Hold`). Named virtual buttons do not exist yet, so the trigger
// watches a key; its default, left control, is the key the "Fire 1" button names.

#include "core/triggers/KineTrigger.h"
#include "engine/input/Input.h"

namespace Rampart::Core::Triggers {

class ButtonKineTrigger : public KineTrigger {
public:
    enum class Mode { Up = 0, Down = 1, Hold = 2 };

    // Set in the builder.
    Engine::KeyCode Key = Engine::KeyCode::LeftControl;
    Mode TriggerMode = Mode::Up;

    bool IsButtonUp() const { return TriggerMode == Mode::Up && Engine::Input::GetKeyUp(Key); }
    bool IsButtonDown() const { return TriggerMode == Mode::Down && Engine::Input::GetKeyDown(Key); }
    bool IsButtonHeld() const { return TriggerMode == Mode::Hold && Engine::Input::GetKey(Key); }

    void Update() override {
        if (IsButtonUp() || IsButtonDown() || IsButtonHeld()) {
            FireAction();
        }
    }

    std::string TypeName() const override { return "ButtonKineTrigger"; }
};

} // namespace Rampart::Core::Triggers
