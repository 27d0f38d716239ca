#pragma once
// `DynamicValue`: one untyped value of the untyped channels of `DynamicEventManager`,
// of any copyable type. A handler asks for the type it expects (`TryGet<int>()`) and
// gets null on a mismatch, so reading the wrong type is an empty result, never a
// crash. `DynamicValues` is an array of them, passed as a read-only view of the
// publisher's own storage and valid for the call it is passed to.
//
// The constructor is explicit so that a value and an array of values never convert
// into each other: each channel's handlers and publications stay apart.

#include <any>
#include <span>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Tq::EventManager {

class DynamicValue {
public:
    DynamicValue() = default;
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, DynamicValue>) explicit DynamicValue(T&& value)
        : _value(std::forward<T>(value)) {}

    bool HasValue() const { return _value.has_value(); }
    // The stored value's type; `typeid(void)` when empty.
    const std::type_info& Type() const { return _value.type(); }

    // The value when it is exactly a `T`; null otherwise. Valid while this value lives.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&_value);
    }

private:
    std::any _value;
};

using DynamicValues = std::span<const DynamicValue>;

} // namespace Tq::EventManager
