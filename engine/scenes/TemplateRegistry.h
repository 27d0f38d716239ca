#pragma once
// Templates: the stand-in for objects made once in an editor and copied at run
// time. A template is a builder registered by name that creates a fresh object
// tree (with `SceneObject::Create` and `AddComponent`) and returns its root.
// `Instantiate` calls it inside a construction scope, places the root, and only
// then wakes the tree, so Awake sees the fields the builder set and the final
// placement. Components keep a `Template` (the name) where the editor would keep a
// reference to the original.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using TemplateBuilder = std::function<SceneObject&()>;

// A reference to a registered template, as a component field.
struct Template {
    std::string Name;
    bool IsSet() const { return !Name.empty(); }
    bool operator==(const Template&) const = default;
};

class TemplateRegistry {
public:
    // The running engine's registry.
    static TemplateRegistry& Get();

    // A name registered twice is refused (logged, returns false).
    bool Register(std::string name, TemplateBuilder builder);
    bool Has(std::string_view name) const;
    // Registers `name` unless it is registered already, which is left as it is: for the
    // game's code-made templates, which several scene builders and tests ask for.
    void RegisterIfMissing(std::string_view name, TemplateBuilder builder);

    // Builds the template named `name`. An unknown name, or a builder that throws,
    // throws std::invalid_argument / the builder's exception with nothing left
    // behind; the engine's loop catches it like any exception from game code.
    SceneObject& Instantiate(std::string_view name, SceneObject* parent, bool worldPositionStays);
    SceneObject& Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                             SceneObject* parent);

private:
    struct Entry {
        std::string Name;
        TemplateBuilder Build;
    };
    const Entry& Find(std::string_view name) const;
    template <class Place>
    SceneObject& Build(std::string_view name, SceneObject* parent, Place&& place);

    std::vector<Entry> _entries;
};

// Under `parent` (or at the root of the active scene). Without `worldPositionStays`
// the template's own placement is taken as local to the parent.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);
// At a world position and rotation, under `parent` if given.
SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

// The component T on the new root; throws std::invalid_argument (and destroys the
// copy) when the template's root carries none.
template <class T, class... Placement>
T& InstantiateAs(const Template& source, Placement&&... placement) {
    SceneObject& root = Instantiate(source, std::forward<Placement>(placement)...);
    if (T* component = root.GetComponent<T>()) {
        return *component;
    }
    Object::Destroy(root);
    throw std::invalid_argument("template '" + source.Name +
                                "' has no component of the asked type on its root");
}

} // namespace Engine
