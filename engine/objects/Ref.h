#pragma once
// `Ref<T>`: the handle game code keeps to a scene object or component in place of
// a raw pointer. It names a slot and a generation; once the object is gone (at the
// end of the frame it was destroyed in) the generation moves on and every Ref to it
// reads as empty, also after the slot is reused by a newer object.
//
// Dereference only after a test (`if (auto* p = ref.Get())`): a Ref is valid for the
// current call only; keep the Ref, not the pointer, across frames.

#include "engine/objects/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace Engine {

// T may be incomplete where a Ref is declared; it must be complete where one is read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : _id(object.Id()) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _id(other.Id()) {}

    // The object while it lives; null once it is gone.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T to be an Object");
        return static_cast<T*>(Object::Resolve(_id));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    // Ids compare equal only for the same life of the same object; two dead Refs
    // to different objects are still unequal.
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    ObjectId _id;
};

// The Ref as another type of the same object, empty when the object is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<uint64_t>{}((uint64_t{ref.Id().Index} << 32) | ref.Id().Generation);
    }
};
