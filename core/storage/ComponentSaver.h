#pragma once
// The per-class stores behind `ComponentStorage`: one registered component of one
// class per scene object, keyed by the scene object's instance id.

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

#include <unordered_map>

namespace Tq::ComponentStorage::Saver {

class BaseComponentSaver {
public:
    virtual ~BaseComponentSaver() = default;
};

template <class T>
class ComponentSaver final : public BaseComponentSaver {
public:
    // The first registration for a scene object stays; a later one is ignored while
    // the first component lives, and takes the place of one that has died (a
    // component removed from an object that lives on must not hide its successor).
    void Add(T& element) {
        Engine::Ref<T>& entry = _components[element.GetSceneObject().InstanceId()];
        if (!entry.IsAlive()) {
            entry = Engine::Ref<T>(element);
        }
    }

    // The registered component, or null when there is none or it has died. Valid
    // for the current call only.
    T* GetElement(int id) const {
        auto it = _components.find(id);
        return it == _components.end() ? nullptr : it->second.Get();
    }

    void Remove(int id) { _components.erase(id); }

private:
    std::unordered_map<int, Engine::Ref<T>> _components;
};

} // namespace Tq::ComponentStorage::Saver
