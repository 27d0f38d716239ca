/*
 * Keeps the tree of scene objects and its active state. A scene owns its roots and each object
 * owns its children and components, while the parent and scene pointers are plain back links that
 * have to change together with the owning list. Creation, switching and reparenting all finish in
 * RefreshActiveInHierarchy, which compares the wanted state with the stored one and carries a
 * change to the components first and then down the children.
 */
#include "engine/objects/SceneObject.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <algorithm>

namespace Engine {
namespace {

// Never freed: objects may still be switched while statics are torn down at exit.
std::vector<Ref<SceneObject>>& ChildSnapshots() {
    static auto* stack = new std::vector<Ref<SceneObject>>();
    return *stack;
}

} // namespace

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {}

SceneObject::~SceneObject() {
    // Children first, then components in reverse, so the Transform (first) goes last
    // and every destructor can still reach it.
    while (!_children.empty()) {
        _children.pop_back();
    }
    while (!_components.empty()) {
        _components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    Runtime& runtime = Runtime::Current();
    // A parent decides the scene; without one it is the scene under construction, and failing that
    // the active scene.
    Scene* target = parent ? parent->_scene : runtime.ConstructionTarget();
    if (!target) {
        target = &runtime.Scenes().GetActiveScene();
    }
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name), *target));
    SceneObject& object = *owned;
    if (runtime.IsConstructing()) {
        // Set before the Transform is added and before the refresh below, so the object counts as
        // inactive and its components do not wake while a builder is still filling it in.
        object._underConstruction = true;
        runtime.RegisterConstructed(object);
    }
    // Added first so that it sits at index 0, the place the destructor empties last.
    object._transform = &object.AddComponent<Transform>();
    if (parent) {
        object._parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        target->_roots.push_back(std::move(owned));
    }
    // Comes after linking, because the result depends on the parent and callbacks may look at the
    // hierarchy.
    object.RefreshActiveInHierarchy();
    return object;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    // Only the object's own switch changes here. Under an inactive parent the refresh finds the
    // same result as before and calls nothing.
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        ContractFailed("Layer {0} refused for '{1}': layers are 0..31", layer, Name());
        return;
    }
    _layer = layer;
    Transform::BumpChangeStamp();
}

// Looks at direct children only and returns the first match in sibling order, or null.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component& attached = *component;
    attached._callbacks = callbacks;
    // Stored before activation, so callbacks that run from Activate already find the component on
    // its object. On an inactive object it waits for a later refresh.
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        attached.Activate();
    }
}

void SceneObject::RefreshActiveInHierarchy() {
    bool shouldBeActive = _activeSelf && !_underConstruction && !_tearingDown &&
                          (_parent == nullptr || _parent->_activeInHierarchy);
    if (shouldBeActive == _activeInHierarchy) {
        return;
    }
    // Stored before any callback runs: a nested SetActive compares against this value, and with
    // the old one it would see no change and return early.
    _activeInHierarchy = shouldBeActive;
    // A callback may switch the object again; the walk stops as soon as it does,
    // because that inner switch has already brought every component in line.
    if (shouldBeActive) {
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            _components[i]->Activate();
        }
    } else {
        for (size_t i = 0; i < _components.size() && !_activeInHierarchy; ++i) {
            _components[i]->Deactivate();
        }
    }
    if (_children.empty()) {
        return;
    }
    // A child may reparent itself (or a sibling) from its callbacks, so walk a
    // snapshot: every child that was here is brought in line exactly once. The
    // snapshots share one stack that keeps its capacity, so switching pooled objects
    // on and off allocates nothing once warm; a nested walk stacks its own above this
    // one, which is read by index because that may grow the stack.
    std::vector<Ref<SceneObject>>& snapshots = ChildSnapshots();
    const size_t base = snapshots.size();
    // Restores the stack on every way out, exceptions included. If this walk holds entries 0 to 2,
    // a nested one starts at base 3 and shrinks the stack back to 3 when it ends.
    struct PopSnapshot {
        std::vector<Ref<SceneObject>>& Stack;
        size_t Base;
        ~PopSnapshot() { Stack.resize(Base); }
    } pop{snapshots, base};
    for (const auto& child : _children) {
        snapshots.emplace_back(child.get());
    }
    // Fixed before the walk, so entries pushed by nested walks are not taken for children of this
    // object.
    const size_t end = snapshots.size();
    for (size_t i = base; i < end; ++i) {
        SceneObject* child = snapshots[i].Get();
        // A child that is gone reads as null, and one that moved away was already refreshed by
        // SetParent. If a callback switched this object back, the remaining children compare with
        // its current state, so the outdated walk does no harm.
        if (child && child->_parent == this) {
            child->RefreshActiveInHierarchy();
        }
    }
}

// Hands ownership to the caller, who must put the object into another list or it is destroyed. The
// scene pointer stays as it was; null means the object was in neither list.
std::unique_ptr<SceneObject> SceneObject::DetachFromContainer() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    // From the back: teardowns and reparenting mostly take the newest objects.
    auto it =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.rend()) {
        return nullptr;
    }
    std::unique_ptr<SceneObject> owned = std::move(*it);
    // A reverse iterator's base lies one element further on. For siblings A, B, C with B found,
    // it.base() is C and std::next(it).base() is B, the emptied entry to erase.
    siblings.erase(std::next(it).base());
    _parent = nullptr;
    return owned;
}

// Each object holds its own scene pointer, so the whole subtree has to follow.
void SceneObject::MoveToScene(Scene& scene) {
    VisitHierarchy([&scene](SceneObject& object) {
        object._scene = &scene;
        return true;
    });
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // Starts at the new parent itself. With B under A, moving A under B visits B, then A, and is
    // refused; going ahead would leave a cycle that owns itself and hangs off no scene.
    for (SceneObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            ContractFailed("SetParent refused: '{0}' would become a child of itself or of its own child",
                           Name());
            return;
        }
    }
    if (_tearingDown || (parent && parent->_tearingDown)) {
        Log::Warning("SetParent of '{0}' ignored: an object involved is being destroyed", Name());
        return;
    }
    // Read while the old parent is still linked, since world values depend on it.
    Vector3 position = _transform->Position();
    Quaternion rotation = _transform->Rotation();
    Vector3 scale = _transform->LossyScale();

    std::unique_ptr<SceneObject> owned = DetachFromContainer();
    if (parent) {
        _parent = parent;
        if (parent->_scene != _scene) {
            MoveToScene(*parent->_scene);
        }
        parent->_children.push_back(std::move(owned));
    } else {
        // An object that loses its parent becomes a root of the scene it is already in.
        _scene->_roots.push_back(std::move(owned));
    }
    Transform::BumpChangeStamp();

    if (worldPositionStays) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        Vector3 parentScale = parent ? parent->_transform->LossyScale() : Vector3::One();
        auto divide = [](float value, float by) {
            // World scale 6 under a parent scale of 2 gives local 3. A parent axis of 0 cannot be
            // divided out, so the world value is kept as the local one.
            return by == 0.0f ? value : value / by;
        };
        _transform->SetLocalScale(
            {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // Last, so callbacks set off by a differing parent state see the final links and pose.
    RefreshActiveInHierarchy();
}

void SceneObject::DontDestroyOnLoad(SceneObject& object) {
    if (object._parent) {
        Log::Warning("DontDestroyOnLoad of '{0}' refused: it works on root objects only; use its root",
                     object.Name());
        return;
    }
    Scene& persistent = Runtime::Current().Scenes().PersistentScene();
    if (object._scene == &persistent) {
        return;
    }
    // Must precede MoveToScene: detaching a root searches the list of its current scene, and with
    // the pointer already changed it would search the wrong one.
    std::unique_ptr<SceneObject> owned = object.DetachFromContainer();
    object.MoveToScene(persistent);
    persistent._roots.push_back(std::move(owned));
}

Component* SceneObject::FindFirstComponent(bool includeInactive, bool (*match)(const Component*)) {
    SceneManager& scenes = Runtime::Current().Scenes();
    Component* found = nullptr;
    auto searchScene = [&](const Scene& scene) {
        for (int i = 0; i < scene.RootCount() && !found; ++i) {
            scene.Root(i).VisitHierarchy(
                [&](SceneObject& object) {
                    for (const auto& component : object._components) {
                        if (match(component.get())) {
                            found = component.get();
                            // Returning false ends this walk, and the tests of found end the loops
                            // over roots and scenes.
                            return false;
                        }
                    }
                    return true;
                },
                includeInactive);
        }
    };
    for (int i = 0; i < scenes.SceneCount() && !found; ++i) {
        searchScene(scenes.GetSceneAt(i));
    }
    // Searched last, so a match in a listed scene wins over a persistent one.
    if (!found) {
        searchScene(scenes.PersistentScene());
    }
    return found;
}

} // namespace Engine
