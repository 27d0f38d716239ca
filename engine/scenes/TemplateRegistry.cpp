/*
 * Keeps builders in a list searched by name and turns them into placed object trees. Both member
 * Instantiate overloads go through Build, which looks the name up, opens a construction scope on
 * the target scene, runs the builder and then a placement lambda. The free functions forward to
 * the current runtime's registry. A name must be registered before it is instantiated, since an
 * unknown one throws.
 */
#include "engine/scenes/TemplateRegistry.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <utility>

namespace Engine {

TemplateRegistry& TemplateRegistry::Get() {
    return Runtime::Current().Templates();
}

void TemplateRegistry::RegisterIfMissing(std::string_view name, TemplateBuilder builder) {
    if (!Has(name)) {
        Register(std::string(name), std::move(builder));
    }
}

bool TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    // An empty std::function would throw only once it is called, so it is turned away here, and an
    // empty name is what Template::IsSet reads as unset.
    if (name.empty() || !builder) {
        ContractFailed("Template registration refused: '{0}' needs a name and a builder", name);
        return false;
    }
    if (Has(name)) {
        ContractFailed("Template registration refused: '{0}' is already registered", name);
        return false;
    }
    _entries.push_back({std::move(name), std::move(builder)});
    return true;
}

bool TemplateRegistry::Has(std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(), [name](const Entry& e) { return e.Name == name; });
}

const TemplateRegistry::Entry& TemplateRegistry::Find(std::string_view name) const {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [name](const Entry& e) { return e.Name == name; });
    if (it == _entries.end()) {
        throw std::invalid_argument("template '" + std::string(name) + "' is not registered");
    }
    return *it;
}

template <class Place>
SceneObject& TemplateRegistry::Build(std::string_view name, SceneObject* parent, Place&& place) {
    // The lookup comes before the scope opens, so an unknown name throws with no construction
    // begun.
    const Entry& entry = Find(name);
    Runtime& runtime = Runtime::Current();
    // The parent's own scene is used, which need not be the active one.
    Scene* target = parent ? &parent->GetScene() : &runtime.Scenes().GetActiveScene();
    Runtime::ConstructionScope scope(target);
    try {
        SceneObject& root = entry.Build();
        place(root);
        return root;
    } catch (...) {
        // A throw from the builder or from the placement lands here. The scope is told to abandon
        // before unwinding destroys it, and the rethrow hands the caller the original exception.
        scope.Abandon();
        throw;
    }
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, SceneObject* parent,
                                           bool worldPositionStays) {
    return Build(name, parent, [parent, worldPositionStays](SceneObject& root) {
        if (parent) {
            root.SetParent(parent, worldPositionStays);
        }
    });
}

SceneObject& TemplateRegistry::Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                           SceneObject* parent) {
    return Build(name, parent, [parent, position, rotation](SceneObject& root) {
        if (parent) {
            root.SetParent(parent, false);
        }
        // The world pose is set after parenting, because SetParent with false takes the current
        // placement as local. In the other order, position (1,0,0) under an unrotated, unscaled
        // parent at (10,0,0) would end at (11,0,0).
        root.GetTransform().SetPosition(position);
        root.GetTransform().SetRotation(rotation);
    });
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, bool worldPositionStays) {
    return TemplateRegistry::Get().Instantiate(source.Name, parent, worldPositionStays);
}

SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation, SceneObject* parent) {
    return TemplateRegistry::Get().Instantiate(source.Name, position, rotation, parent);
}

} // namespace Engine
