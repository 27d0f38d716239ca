#pragma once
// The display's one way to switch an optional part on or off: an empty reference is
// passed over (the editor may leave a look out), and the object changes only when its
// own state differs, so that a refresh that changes nothing sends no enable or disable.

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::UI::Hud {

inline void ShowLook(const Engine::Ref<Engine::SceneObject>& look, bool show) {
    if (Engine::SceneObject* object = look.Get(); object != nullptr && object->ActiveSelf() != show) {
        object->SetActive(show);
    }
}

// The object of a component, the same way.
template <class T>
void ShowLook(const Engine::Ref<T>& component, bool show) {
    if (T* present = component.Get(); present != nullptr && present->GetSceneObject().ActiveSelf() != show) {
        present->GetSceneObject().SetActive(show);
    }
}

} // namespace Rampart::UI::Hud
