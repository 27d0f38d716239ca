#pragma once
// How the collection and transform extensions read an element that names a scene
// object or component: a raw pointer (valid for the current call) or an `Engine::Ref`.
// A null pointer or a dead Ref reads as null, and the searches skip it.

#include "engine/objects/Ref.h"

#include <ranges>
#include <type_traits>

namespace Rampart::Core::Extensions::Detail {

template <class T>
T* ItemPointer(T* item) {
    return item;
}

template <class T>
T* ItemPointer(const Engine::Ref<T>& item) {
    return item.Get();
}

// The object type a range's elements point at.
template <class Range>
using PointeeOf =
    std::remove_pointer_t<decltype(ItemPointer(std::declval<std::ranges::range_reference_t<Range>>()))>;

} // namespace Rampart::Core::Extensions::Detail
