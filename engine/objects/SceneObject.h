#pragma once
// `SceneObject`: a node of a scene. It has a name, an active switch, a layer and a
// tag, a `Transform` (always its first component), further components, and child
// objects. The scene owns its root objects, each object owns its children and its
// components; nothing else owns them, and game code refers to them through `Ref`.
//
// An object is active in the hierarchy when it and all its parents are active;
// switching that on or off runs Awake/OnEnable or OnDisable on its components and
// then on its children's. Destroy takes effect at the end of the frame.

#include "engine/objects/Object.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class Scene;
class Transform;
struct Vector3;
struct Quaternion;

class SceneObject final : public Object {
public:
    // Creates an empty object: in the scene a builder is filling right now, else
    // under `parent` (in its scene), else at the root of the active scene.
    static SceneObject& Create(std::string name = "New Object", SceneObject* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // 0..31; the physics and the cameras filter by it.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    SceneObject* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children[static_cast<size_t>(index)]; }
    // The direct child with this name, or null.
    SceneObject* FindChild(std::string_view name) const;
    // Position among the siblings (or among the scene's roots).
    int SiblingIndex() const;

    // Moves the object under `parent` (null: to the root of its scene). With
    // `worldPositionStays` the world placement is kept, otherwise the local one.
    // Refused (logged, nothing changes) when `parent` is the object itself or one
    // of its descendants.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components[static_cast<size_t>(index)]; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Searches this object, then its descendants depth first. Without
    // `includeInactive` only objects active in the hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Searches this object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The first component of type T on an active object across the loaded scenes
    // (scenes in load order, the persistent scene last, each depth first).
    template <class T>
    static T* FindFirstObjectByType(bool includeInactive = false);

    // Moves a root object to the persistent scene, which no scene load removes.
    // A child object is refused: move its root instead.
    static void DontDestroyOnLoad(SceneObject& object);

    // Calls `visit(object)` for this object and its descendants, depth first; stops
    // early when it returns false. Walk only; the tree must not change meanwhile.
    template <class Visit>
    bool VisitHierarchy(Visit&& visit, bool includeInactive = true);

private:
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class Component;

    SceneObject(std::string name, Scene& scene);

    void AttachComponent(std::unique_ptr<Component> component, uint8_t callbacks);
    void RefreshActiveInHierarchy();
    void MoveToScene(Scene& scene);
    std::unique_ptr<SceneObject> DetachFromContainer();
    static Component* FindFirstComponent(bool includeInactive, bool (*match)(const Component*));

    std::string _name;
    Scene* _scene;
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    // Built by a scene or template builder that has not returned yet: stays asleep.
    bool _underConstruction = false;
    // Being destroyed right now: can no longer become active.
    bool _tearingDown = false;
};

} // namespace Engine

#include "engine/objects/Component.h"

namespace Engine {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    struct OwnerScope {
        explicit OwnerScope(SceneObject* owner) { Component::_constructingOwner = owner; }
        ~OwnerScope() { Component::_constructingOwner = nullptr; }
    };
    std::unique_ptr<T> component;
    {
        OwnerScope scope(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *component;
    AttachComponent(std::move(component), CallbackMaskOf<T>());
    return result;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
        }
    }
}

template <class Visit>
bool SceneObject::VisitHierarchy(Visit&& visit, bool includeInactive) {
    if (!includeInactive && !_activeInHierarchy) {
        return true;
    }
    if (!visit(*this)) {
        return false;
    }
    for (const auto& child : _children) {
        if (!child->VisitHierarchy(visit, includeInactive)) {
            return false;
        }
    }
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<SceneObject*>(this)->VisitHierarchy(
        [&found](SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    const_cast<SceneObject*>(this)->VisitHierarchy(
        [&out](SceneObject& object) {
            object.GetComponents<T>(out);
            return true;
        },
        includeInactive);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (!includeInactive && !object->_activeInHierarchy) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindFirstObjectByType(bool includeInactive) {
    Component* found = FindFirstComponent(includeInactive, [](const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    });
    return dynamic_cast<T*>(found);
}

} // namespace Engine
