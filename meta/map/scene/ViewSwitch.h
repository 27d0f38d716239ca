#pragma once
// Switching a view of the map on or off by its reference, whether the view is an
// object or a component on one; a missing view is passed over.

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

namespace Corvane::Rampart::Core::ProgressionMap {

inline void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* view = object.Get()) {
        view->SetActive(shown);
    }
}

template <class View>
void SetShown(const Engine::Ref<View>& view, bool shown) {
    if (View* component = view.Get()) {
        component->GetSceneObject().SetActive(shown);
    }
}

} // namespace Corvane::Rampart::Core::ProgressionMap
