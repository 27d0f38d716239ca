/*
 * Flips one flag and derives both objects' active states from it, keeping them opposite; Awake
 * therefore inverts the configured value.
 */
#include "combat/props/ObjectsToggle.h"

#include "engine/objects/SceneObject.h"

namespace Rampart::Combat::Props {

void ObjectsToggle::Awake() {
    Switch();
}

void ObjectsToggle::Switch() {
    _isOn = !_isOn;
    if (Engine::SceneObject* on = _onObject.Get()) {
        on->SetActive(_isOn);
    }
    if (Engine::SceneObject* off = _offObject.Get()) {
        off->SetActive(!_isOn);
    }
}

} // namespace Rampart::Combat::Props
