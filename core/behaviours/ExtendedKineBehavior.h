#pragma once
// Behaviour bases: the two component bases that many of the game's scene
// components derive from.
//
// `ExtendedKineBehavior<>` adds timing helpers to a scripted component: run an
// action after some seconds of scaled game time, or as soon as a condition holds,
// as routines that belong to the component (stopped with it; their action is then
// never called). `ExtendedKineBehavior<T>` (T the concrete class) adds a registry
// per class: every live object (`All`), the enabled ones (`Active`), a designated
// `Instance`, and events for each change. `EntityBehaviour<T>` (EntityBehaviour.h)
// is the same registry for an object that a host drives.
//
// The registry runs in the engine's Awake, OnEnable, OnDisable and OnDestroy. A
// subclass that overrides one of them must call the base first:
//
//     void OnEnable() override {
//         ExtendedKineBehavior<Connector>::OnEnable();
//         ...
//     }
//
// The registries are static, live for the run and hold references, so an object
// that has died reads as absent. Code that walks `All` or `Active` must not enable,
// disable, create or destroy objects of the same class during the walk.
//
// Uses the engine's objects and routines. Main thread only.

#include "core/behaviours/Multicast.h"
#include "core/behaviours/RegistrySet.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <functional>
#include <type_traits>

namespace Rampart::Core::Behaviours {

// `ExtendedKineBehavior<>` is the plain base; `ExtendedKineBehavior<T>` the one
// with the per-class registry.
template <class T = void>
class ExtendedKineBehavior;

template <>
class ExtendedKineBehavior<void> : public Engine::Behaviour {
public:
    // Calls `endAction` (may be empty) once `time` seconds of scaled game time have
    // passed: never in this frame, and not while the time scale is 0. The handle
    // stops it; an empty handle when the component cannot run routines now
    // (disabled, inactive, destroyed).
    Engine::RoutineHandle InvokeAtTime(float time, std::function<void()> endAction);

    // Calls `endAction` (may be empty) in the first frame in which `cond` holds:
    // at once, before this returns, when it already holds. A missing condition is a
    // broken contract (nothing starts; an empty handle).
    Engine::RoutineHandle InvokeAtCondition(std::function<bool()> cond, std::function<void()> endAction);

    // The two routines themselves, for routines of one's own to `co_await`.
    // WaitConditionPlugin waits one more frame after calling its action.
    static Engine::Routine WaitPlugin(float time, std::function<void()> endAction);
    static Engine::Routine WaitConditionPlugin(std::function<bool()> cond, std::function<void()> endAction);

    // Makes sure this component's object carries a U.
    template <class U>
    void GetOrAddComponent() {
        U* ignored = nullptr;
        TryGetOrAddComponent(ignored);
    }

    // The object's U, added when it has none; true when `component` is set.
    template <class U>
    bool TryGetOrAddComponent(U*& component) {
        component = GetSceneObject().GetComponent<U>();
        if (!component) {
            component = &GetSceneObject().AddComponent<U>();
        }
        return component != nullptr;
    }
};

template <class T>
class ExtendedKineBehavior : public ExtendedKineBehavior<void> {
public:
    using Registry = RegistrySet<T>;

    // The designated object: the first one enabled while no live Instance existed.
    // It stays while that object is disabled; it reads as empty once that object has
    // died, until another object of the class is enabled.
    static Engine::Ref<T> Instance() { return _instance; }
    // Every live object of the class, enabled or not.
    static const Registry& All() { return _all; }
    // Every object of the class that is enabled now.
    static const Registry& Active() { return _active; }

    static inline Multicast<ExtendedKineBehavior, T&> ObjectCreated;
    static inline Multicast<ExtendedKineBehavior, T&> ObjectDestroyed;
    // true when enabled, false when disabled.
    static inline Multicast<ExtendedKineBehavior, T&, bool> ObjectActive;
    static inline Multicast<ExtendedKineBehavior, T&> InstanceCreated;
    // Raised with the last object of the class when it goes.
    static inline Multicast<ExtendedKineBehavior, T&> InstanceDestroyed;

    void Awake() override {
        T& self = Self();
        _all.Add(self);
        ObjectCreated.Raise(self);
    }

    void OnEnable() override {
        T& self = Self();
        if (!_instance.IsAlive()) {
            _instance = Engine::Ref<T>(self);
            InstanceCreated.Raise(self);
        }
        _active.Add(self);
        ObjectActive.Raise(self, true);
    }

    void OnDisable() override {
        T& self = Self();
        _active.Remove(self);
        ObjectActive.Raise(self, false);
    }

    void OnDestroy() override {
        T& self = Self();
        _all.Remove(self);
        if (_all.IsEmpty()) {
            _instance.Reset();
            InstanceDestroyed.Raise(self);
        }
        ObjectDestroyed.Raise(self);
    }

protected:
    ExtendedKineBehavior() {
        static_assert(std::is_base_of_v<ExtendedKineBehavior, T>,
                      "derive T from ExtendedKineBehavior<T>, naming the class itself");
    }

private:
    T& Self() { return static_cast<T&>(*this); }

    static inline Engine::Ref<T> _instance;
    static inline Registry _all;
    static inline Registry _active;
};

} // namespace Rampart::Core::Behaviours
