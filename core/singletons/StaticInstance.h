#pragma once
// Singletons: one globally reachable instance per class.
//
// The live form is `StaticInstance<T>`, a component base whose newest object
// registers itself in a static slot per class, and `KineSingleton<T>`
// (KineSingleton.h), which also moves itself under the persistent "Singletons"
// container so that it outlives scene changes. The plain forms are
// `DataAssetSingleton<T>` (an asset loaded by class name), `Singleton<T>` (a plain
// object made on first use) and the per-type store of `SingletonUtility`.
//
// Every singleton class names itself with `static constexpr const char* FullName`
// (its fully qualified name, used in messages); see SingletonAttribute.h.
//
// Uses the engine's objects, scenes, resources and log. Main thread only; the locks
// of this module never contend.

#include "core/singletons/SingletonAttribute.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

namespace Rampart::Core::Singletons {

// The error of `Instance` when there is nothing to return.
class InstanceNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// T is the concrete subclass. Awake and OnDestroy are the registry's: put creation
// work in AwakeOverride and destruction work in OnDestroyInternal (or, for a
// KineSingleton, OnDestroyOverride). An override of OnApplicationQuit calls the
// base.
template <class T>
class StaticInstance : public Engine::Behaviour {
public:
    // The registered object while it lives; otherwise the first active T in the
    // loaded scenes (returned, not registered). Throws InstanceNotFound
    // "[<FullName>] Instance not found!" when there is neither. The reference is
    // valid for the current call only.
    static T& Instance() {
        if (T* registered = _internalInstance.Get()) {
            return *registered;
        }
        if (T* found = Engine::SceneObject::FindFirstObjectByType<T>()) {
            return *found;
        }
        throw InstanceNotFound(fmt::format("[{0}] Instance not found!", T::FullName));
    }

    // True while the registered object lives: the test for callers that may run
    // before it exists.
    static bool InstanceExists() { return _internalInstance.IsAlive(); }

    // The newest object wins; an older one stays alive and working but is no longer
    // the Instance. Nothing destroys a second object.
    void Awake() final {
        T& self = static_cast<T&>(*this);
        _internalInstance = Engine::Ref<T>(self);
        InitializeInternal(self);
        AwakeOverride();
    }

    void OnDestroy() final {
        if (_internalInstance.Id() == this->Id()) {
            _internalInstance.Reset();
        }
        OnDestroyInternal();
    }

    // The object goes with the application.
    void OnApplicationQuit() override { Engine::Object::Destroy(GetSceneObject()); }

protected:
    StaticInstance() {
        static_assert(std::is_base_of_v<StaticInstance, T>,
                      "derive T from StaticInstance<T> (or KineSingleton<T>)");
        static_assert(NamedSingletonClass<T>,
                      "a singleton class declares static constexpr const char* FullName = \"Ns::Class\"");
    }

    virtual void InitializeInternal(T& instance) { (void)instance; }
    virtual void AwakeOverride() {}
    virtual void OnDestroyInternal() {}

private:
    static inline Engine::Ref<T> _internalInstance;
};

} // namespace Rampart::Core::Singletons
