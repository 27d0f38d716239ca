#pragma once
// `Component`: a piece of behaviour or data attached to one scene object, which
// owns it. The engine calls the lifecycle functions below; override the ones a
// component needs (they must be public, so that the engine can tell at
// `AddComponent` which per-frame calls a type has and skip the rest).
//
// Lifecycle, as the game expects of its engine:
// - `Awake` once, when the object is first active in the hierarchy (at once for an
//   object that is active when the component is added; for an object created
//   inactive, when it is first activated). Objects built by a scene or template
//   builder wake after the builder returns, so fields set by the builder are seen.
// - `OnEnable` / `OnDisable` each time the component becomes enabled and active in
//   the hierarchy, or stops being so.
// - `Start` once, before the first fixed update or update after the component was
//   first enabled: on the next frame for anything created during a frame.
// - `FixedUpdate` per fixed step, `Update` per frame, `LateUpdate` after routines.
// - `OnDestroy` once when the component or its object is destroyed (only if it
//   woke), after `OnDisable`.
// - `OnCollision*` / `OnTrigger*` after the fixed step in which a contact began,
//   went on or ended.
// - `OnApplicationPause`, `OnApplicationFocus`, `OnApplicationQuit` to every live
//   component.
// An exception thrown by any of these is caught by the engine, logged with the
// object's name, and ends only that call.

#include "engine/objects/Object.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

// Which per-frame calls a component type overrides; the loop calls only those.
enum ComponentCallbacks : uint8_t {
    CallsUpdate = 1 << 0,
    CallsFixedUpdate = 1 << 1,
    CallsLateUpdate = 1 << 2,
};

class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;

    const std::string& Name() const override;
    void SetName(std::string name) override;

    // True while the component's own switch is on (only behaviours can turn it off).
    bool IsEnabled() const { return _enabled; }
    // True while enabled and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enableCalled; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Out of line: with an inline empty body in sight, the compiler turns the frame
    // loop's call into a test against that body before every call, which the loop
    // never needs, since it holds only components whose type overrides the call.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics contacts, delivered after each fixed step to the components of both
    // objects (for triggers, of the trigger's object and of the other collider's).
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // A readable name of the component's type, for the log.
    virtual std::string TypeName() const;

    // Components live in slabs of one size each (engine/objects/ComponentSlabs.h),
    // so that those the loop walks lie together; `AddComponent` and the owning
    // `std::unique_ptr` reach them through these.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

protected:
    Component();

    // Behaviours switch themselves on and off through this.
    void SetEnabledInternal(bool enabled);

private:
    friend class SceneObject;
    friend class Runtime;
    friend class RoutineScheduler;

    // The scene object being given a component right now: lets derived classes
    // keep plain default constructors.
    static thread_local SceneObject* _constructingOwner;

    // Awake if it has not woken, then OnEnable if enabled. Called while the object
    // is active in the hierarchy.
    void Activate();
    void Deactivate();

    // The flags share one byte and come first, where they fill the end of Object's
    // last word, and the owner pointer goes last: a derived type's own fields then
    // start 48 bytes in, close to the vtable pointer that the loop's call reads anyway.
    // One bit per ComponentCallbacks member.
    uint8_t _callbacks : 3 = 0;
    bool _enabled : 1 = true;
    bool _awoken : 1 = false;
    bool _enableCalled : 1 = false;
    bool _started : 1 = false;
    bool _joinPending : 1 = false;
    // Positions in the loop's update, fixed update and late update lists (-1: absent).
    int _listIndex[3] = {-1, -1, -1};
    int _routineCount = 0;
    SceneObject* _owner;
};

template <class T>
constexpr uint8_t CallbackMaskOf() {
    uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        mask |= CallsUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        mask |= CallsFixedUpdate;
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        mask |= CallsLateUpdate;
    }
    return mask;
}

} // namespace Engine

#include "engine/objects/SceneObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
