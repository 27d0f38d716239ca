#pragma once
// Component storage: a program-wide lookup from a scene object to one registered
// component of a class, without a search through the object's components. The
// object pools record the objects they hand out and their beacons here, so that an
// object can be sent back to its pool from the scene object alone.
//
// Entries are keyed by the class the caller names (`Add<T>`) and the instance id of
// the component's scene object; they hold references, so an entry whose component
// has died reads as empty. Entries go only through `Remove`. Lives for the run in
// memory; saves nothing. Uses the engine's object model only. Main thread only.

#include "core/storage/ComponentSaver.h"
#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace Tq::ComponentStorage {

class ComponentStorage {
public:
    ComponentStorage() = delete;

    static int GetId(const Engine::SceneObject& go) { return go.InstanceId(); }

    // Registers `element` under T and its scene object; see ComponentSaver::Add for
    // what happens when one is already registered there.
    template <class T>
    static void Add(T& element) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "ComponentStorage stores components");
        Saver::ComponentSaver<T>* store = Find<T>();
        if (!store) {
            store = &static_cast<Saver::ComponentSaver<T>&>(
                AddStore(std::type_index(typeid(T)), std::make_unique<Saver::ComponentSaver<T>>()));
        }
        store->Add(element);
    }

    // The registered T, or null (never registered, removed, or died). A class never
    // added gets no store from a lookup. Valid for the current call only.
    template <class T>
    static T* GetElement(int id) {
        const Saver::ComponentSaver<T>* store = Find<T>();
        return store ? store->GetElement(id) : nullptr;
    }
    template <class T>
    static T* GetElement(const Engine::SceneObject& go) {
        return GetElement<T>(GetId(go));
    }
    // By the component's scene object.
    template <class T>
    static T* GetElement(const Engine::Component& go) {
        return GetElement<T>(GetId(go.GetSceneObject()));
    }

    // Forgets the registration of T for that scene object; nothing when there is none.
    template <class T>
    static void Remove(int id) {
        if (Saver::ComponentSaver<T>* store = Find<T>()) {
            store->Remove(id);
        }
    }
    template <class T>
    static void Remove(const Engine::SceneObject& go) {
        Remove<T>(GetId(go));
    }
    // By the component's scene object (also the form for the registered T itself).
    template <class T>
    static void Remove(const Engine::Component& go) {
        Remove<T>(GetId(go.GetSceneObject()));
    }

private:
    template <class T>
    static Saver::ComponentSaver<T>* Find() {
        return static_cast<Saver::ComponentSaver<T>*>(FindStore(std::type_index(typeid(T))));
    }

    static Saver::BaseComponentSaver* FindStore(std::type_index type);
    static Saver::BaseComponentSaver& AddStore(std::type_index type,
                                               std::unique_ptr<Saver::BaseComponentSaver> store);
};

} // namespace Tq::ComponentStorage
