#pragma once
// `ObjectsToggle`: shows one of two scene objects (an assault tower's wheels or their
// wrecked look). It switches once when created, so `_isOn` set false in the builder
// starts with `_onObject` shown.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Rampart::Combat::Props {

class ObjectsToggle : public Engine::Behaviour {
public:
    // Set in the editor; an empty slot is passed over.
    Engine::Ref<Engine::SceneObject> _onObject;
    Engine::Ref<Engine::SceneObject> _offObject;
    bool _isOn = false;

    // Flips the state: on shows `_onObject` and hides `_offObject`, off the reverse.
    void Switch();
    bool IsOn() const { return _isOn; }

    void Awake() override;

    std::string TypeName() const override { return "ObjectsToggle"; }
};

} // namespace Rampart::Combat::Props
