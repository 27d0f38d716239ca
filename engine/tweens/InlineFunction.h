#pragma once
// `InlineFunction<R(Args...)>`: a move-only callable that keeps small callables in
// its own storage, so that a tween's callbacks cost no heap allocation when the
// tween starts. A lambda whose captures fit in `Capacity` bytes (a Ref, `this` and a
// few values; a `std::function` plus a pointer) and that moves without throwing is
// stored inline; anything larger is boxed on the heap once, when it is assigned.
//
// An empty `std::function` or a null function pointer makes an empty
// InlineFunction, never one that throws when called. Calling an empty one is a
// programming error (asserted); test with `explicit operator bool` first.

#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

namespace Detail {

template <class T>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};

// Whether a callable of this type can be null (and so must be tested on assignment).
template <class F>
constexpr bool IsNullableCallable =
    std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value;

} // namespace Detail

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) InlineFunction(F&& callable) {
        Assign(std::forward<F>(callable));
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    R operator()(Args... args) {
        assert(_ops && "called an empty InlineFunction");
        return _ops->Invoke(_storage, std::forward<Args>(args)...);
    }

    void Reset() noexcept {
        if (_ops) {
            _ops->Destroy(_storage);
            _ops = nullptr;
        }
    }

    // Whether a callable of type F is kept in place (no heap allocation).
    template <class F>
    static constexpr bool
        StoresInline = sizeof(F) <= Capacity &&
                       alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    bool IsInline() const noexcept { return _ops && _ops->Inline; }

private:
    struct Ops {
        R (*Invoke)(void* storage, Args&&... args);
        // Move-constructs the callable into `to` and destroys it at `from`.
        void (*Relocate)(void* from, void* to) noexcept;
        void (*Destroy)(void* storage) noexcept;
        bool Inline;
    };

    template <class F>
    struct InlineOps {
        static R Invoke(void* storage, Args&&... args) {
            return std::invoke(*static_cast<F*>(storage), std::forward<Args>(args)...);
        }
        static void Relocate(void* from, void* to) noexcept {
            F* source = static_cast<F*>(from);
            ::new (to) F(std::move(*source));
            source->~F();
        }
        static void Destroy(void* storage) noexcept { static_cast<F*>(storage)->~F(); }
        static constexpr Ops Table{&Invoke, &Relocate, &Destroy, true};
    };

    // Too large for the storage: the storage holds a pointer to a heap copy.
    template <class F>
    struct BoxedOps {
        static F*& Box(void* storage) { return *static_cast<F**>(storage); }
        static R Invoke(void* storage, Args&&... args) {
            return std::invoke(*Box(storage), std::forward<Args>(args)...);
        }
        static void Relocate(void* from, void* to) noexcept {
            ::new (to) F*(Box(from));
            Box(from) = nullptr;
        }
        static void Destroy(void* storage) noexcept { delete Box(storage); }
        static constexpr Ops Table{&Invoke, &Relocate, &Destroy, false};
    };

    template <class F>
    void Assign(F&& callable) {
        using Stored = std::decay_t<F>;
        if constexpr (Detail::IsNullableCallable<Stored>) {
            if (!callable) {
                return;
            }
        }
        if constexpr (StoresInline<Stored>) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
            _ops = &InlineOps<Stored>::Table;
        } else {
            ::new (static_cast<void*>(_storage)) Stored*(new Stored(std::forward<F>(callable)));
            _ops = &BoxedOps<Stored>::Table;
        }
    }

    void TakeFrom(InlineFunction& other) noexcept {
        if (other._ops) {
            other._ops->Relocate(other._storage, _storage);
            _ops = other._ops;
            other._ops = nullptr;
        }
    }

    static_assert(Capacity >= sizeof(void*), "the storage must hold at least a pointer");
    alignas(std::max_align_t) unsigned char _storage[Capacity];
    const Ops* _ops = nullptr;
};

// The callbacks a tween runs: completion, update, loop end and kill.
using TweenCallback = InlineFunction<void()>;

} // namespace Engine
