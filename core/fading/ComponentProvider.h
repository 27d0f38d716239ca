#pragma once
// `ComponentProvider<T>`: a list of the T components of an object and its children,
// gathered by the editor's reset (`Collect()`), for a controller that walks them.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

#include <vector>

namespace Rampart::Core::Fading {

template <class T>
class ComponentProvider : public Engine::Behaviour {
public:
    virtual const std::vector<Engine::Ref<T>>& Components() const { return _components; }
    virtual void SetComponents(std::vector<Engine::Ref<T>> components) {
        _components = std::move(components);
    }

    // What the editor's reset does: every T on this object and below it, inactive
    // ones included, in hierarchy order.
    void Collect() {
        std::vector<T*> found;
        GetSceneObject().template GetComponentsInChildren<T>(found, true);
        std::vector<Engine::Ref<T>> components;
        components.reserve(found.size());
        for (T* component : found) {
            components.emplace_back(component);
        }
        SetComponents(std::move(components));
    }

protected:
    std::vector<Engine::Ref<T>> _components;
};

} // namespace Rampart::Core::Fading
