#pragma once
// `ColliderAction`: what a physics query of PhysicsUtils calls for each hit collider. It
// refers to the caller's callable without owning or copying it, so passing a lambda
// with any captures never allocates; the callable must outlive the query call, which a
// lambda written in the call's argument list always does. Default and null forms are
// empty: the query still runs and fills its buffer.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {
class Collider;
}

namespace Rampart::Core::Physics {

class ColliderAction {
public:
    ColliderAction() = default;
    ColliderAction(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ColliderAction> &&
             std::is_class_v<std::remove_reference_t<F>> &&
             std::is_invocable_v<std::remove_reference_t<F>&, Engine::Collider&>) ColliderAction(F&& callable)
        : _target(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          _call([](void* target, Engine::Collider& collider) {
              (*static_cast<std::remove_reference_t<F>*>(target))(collider);
          }) {}

    explicit operator bool() const { return _call != nullptr; }
    void operator()(Engine::Collider& collider) const { _call(_target, collider); }

private:
    void* _target = nullptr;
    void (*_call)(void*, Engine::Collider&) = nullptr;
};

} // namespace Rampart::Core::Physics
