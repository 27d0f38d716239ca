#pragma once
// A record's field list: each field's name and member pointer, in declaration order.
//
// A record is a plain struct that lists its fields once, in a static constexpr
// `Fields()`; the JSON records (Json.h) read and write through that list, and the
// developer console can build its per-class table of names, getters and setters from
// the same list with `ForEachField`:
//
//     struct WaveData {
//         float Delay = 1.0f;
//         int Count = 3;
//         static constexpr auto Fields() {
//             return std::make_tuple(Engine::Field("Delay", &WaveData::Delay),
//                                    Engine::Field("Count", &WaveData::Count));
//         }
//     };
//
// A derived record lists what it inherits by joining its base's list:
// `std::tuple_cat(Base::Fields(), std::make_tuple(Engine::Field("Extra", &Derived::Extra)))`.
// A type that cannot carry `Fields()` (the engine's math types, see MathFields.h)
// specialises `RecordFields` instead. Uses the standard library only.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Engine {

// One field: the name it goes by in JSON and the member it stands for. `Owner` is the
// class that declares the member, which may be a base of the record listing it.
template <class Owner, class Value>
struct Field {
    using OwnerType = Owner;
    using ValueType = Value;

    std::string_view Name;
    Value Owner::*Member;

    constexpr Field(std::string_view name, Value Owner::*member) : Name(name), Member(member) {}
};

namespace Detail {

template <class T>
concept HasFieldsFunction = requires {
    T::Fields();
};

} // namespace Detail

// Where a type's field list comes from: its own `Fields()` unless specialised.
template <class T>
struct RecordFields {
    static constexpr auto Get() requires Detail::HasFieldsFunction<T> { return T::Fields(); }
};

// A class type with a field list: read and written as a JSON object.
template <class T>
concept Record = std::is_class_v<T> && requires {
    RecordFields<T>::Get();
};

// The field list as a constant, so it is built once at compile time.
template <Record T>
inline constexpr auto FieldsOf = RecordFields<T>::Get();

namespace Detail {

template <class Tuple>
constexpr auto FieldNames(const Tuple& fields) {
    return std::apply(
        [](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.Name...}; },
        fields);
}

template <class Tuple>
constexpr bool FieldNamesAreUnique(const Tuple& fields) {
    auto names = FieldNames(fields);
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] == names[j]) {
                return false;
            }
        }
    }
    return true;
}

// '$' opens the keys the records reserve for themselves ("$type").
template <class Tuple>
constexpr bool FieldNamesAreUsable(const Tuple& fields) {
    for (std::string_view name : FieldNames(fields)) {
        if (name.empty() || name.front() == '$') {
            return false;
        }
    }
    return true;
}

} // namespace Detail

// Calls `visit(field)` for each field of T in declaration order; `field` is an
// `Engine::Field<Owner, Value>` whose `Member` applies to a T.
template <Record T, class Visitor>
void ForEachField(Visitor&& visit) {
    static_assert(Detail::FieldNamesAreUnique(FieldsOf<T>), "a record lists two fields under the same name");
    static_assert(Detail::FieldNamesAreUsable(FieldsOf<T>),
                  "a record field name is empty or starts with '$', which is reserved");
    std::apply([&](const auto&... field) { (visit(field), ...); }, FieldsOf<T>);
}

} // namespace Engine
