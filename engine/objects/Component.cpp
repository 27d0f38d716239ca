/*
 * Runs a component's life cycle and supplies its memory from ComponentSlabs. Activate and
 * Deactivate move it in and out of the frame loop, with _awoken and _enableCalled recording which
 * callbacks have run so that OnEnable and OnDisable stay paired. Callbacks go through GuardedCall,
 * so one that throws is logged and the remaining steps still happen.
 */
#include "engine/objects/Component.h"

#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/CallbackGuard.h"
#include "engine/objects/ComponentSlabs.h"
#include "engine/objects/Transform.h"
#include "engine/routines/RoutineScheduler.h"

#include <cxxabi.h>

#include <cassert>
#include <cstdlib>
#include <memory>

namespace Engine {

// Carries the owner into the constructor, which takes no argument for it; each thread has its own
// slot.
thread_local SceneObject* Component::_constructingOwner = nullptr;

void LogCallbackException(const Component& component, const char* callback, const std::exception_ptr& error) {
    Log::Exception(fmt::format("{0} ({1}).{2}", component.Name(), component.TypeName(), callback), error);
}

Component::Component() : _owner(_constructingOwner) {
    // Components are made only by SceneObject::AddComponent, which names the owner.
    assert(_owner && "create components with SceneObject::AddComponent");
    // Still refuses the component in builds where NDEBUG removes the assert.
    if (!_owner) {
        throw std::logic_error("a component was created outside SceneObject::AddComponent");
    }
}

Component::~Component() = default;

// Without an alignment argument the type needs at most the default new alignment,
// and its slab aligns every block as any type of that size needs.
void* Component::operator new(std::size_t size) {
    return ComponentSlabs::Allocate(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void* Component::operator new(std::size_t size, std::align_val_t alignment) {
    return ComponentSlabs::Allocate(size, static_cast<std::size_t>(alignment));
}

void Component::operator delete(void* block, std::size_t size) noexcept {
    // Size and alignment must match those of the paired operator new, since Allocate was given the
    // same two values.
    ComponentSlabs::Release(block, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void Component::operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    ComponentSlabs::Release(block, size, static_cast<std::size_t>(alignment));
}

void Component::FixedUpdate() {}

void Component::Update() {}

void Component::LateUpdate() {}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetName(std::string name) {
    _owner->SetName(std::move(name));
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Component::Activate() {
    // Awake runs once in the component's life, even while it is disabled. The flag is set first so
    // that a nested Activate cannot run it again.
    if (!_awoken) {
        _awoken = true;
        GuardedCall(*this, "Awake", [this] { Awake(); });
    }
    // Tested after Awake, which may have switched the component off or already enabled it through
    // a nested call.
    if (_enabled && !_enableCalled && _owner->ActiveInHierarchy()) {
        // Flag and loop entry come before OnEnable, so a component that disables itself inside it
        // is taken out of the loop again and gets its OnDisable.
        _enableCalled = true;
        Runtime::Current().JoinLoop(*this);
        GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
    }
}

void Component::Deactivate() {
    // Comes before the early return, so routines stop even when OnEnable has not run.
    if (_routineCount > 0) {
        Runtime::Current().Routines().StopOwnedBy(*this);
    }
    if (!_enableCalled) {
        return;
    }
    // Cleared before the callback so that a nested Deactivate does not call OnDisable twice.
    _enableCalled = false;
    Runtime::Current().LeaveLoop(*this);
    GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::SetEnabledInternal(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored before the calls below because Activate reads it. Under an inactive object, enabling
    // only records the flag.
    _enabled = enabled;
    if (!enabled) {
        Deactivate();
    } else if (_owner->ActiveInHierarchy()) {
        Activate();
    }
}

} // namespace Engine
