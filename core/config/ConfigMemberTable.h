#pragma once
// `ConfigMemberTable`: the fields of one configuration class as the console sees them:
// each field's name, type name, getter and setter, in declaration order. The table is
// built from the class's own `Fields()` list, the one its JSON asset is read through,
// so the console reaches exactly the fields the asset holds and nothing else. Values
// travel as JSON trees and are read with the field's own JSON reader, so a value the
// asset file could not hold cannot be set either.

#include "core/config/AssetReference.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Rampart::Core::Config {

namespace Detail {

// "Rampart::App::Team" -> "Team", "std::vector<Engine::Vector3>" -> "vector(Vector3)":
// no namespaces, and round brackets so that a cleaned name keeps its whole text.
std::string StripQualifiers(std::string_view compilerName);

template <class T>
std::string_view CompilerNameOf() {
    return Detail::CompilerTypeName<T>();
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {
    using Element = T;
};

} // namespace Detail

// The name the console gives a field's type: "int", "float", "double", "bool",
// "string" (also for an asset named by its path), "<element>[]" for a list, otherwise
// the C++ type without namespaces.
template <class V>
std::string ConsoleTypeName() {
    if constexpr (std::is_same_v<V, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<V, int>) {
        return "int";
    } else if constexpr (std::is_same_v<V, float>) {
        return "float";
    } else if constexpr (std::is_same_v<V, double>) {
        return "double";
    } else if constexpr (std::is_same_v<V, std::string> || IsAssetReference<V>) {
        return "string";
    } else if constexpr (Detail::IsVector<V>::value) {
        return ConsoleTypeName<typename Detail::IsVector<V>::Element>() + "[]";
    } else {
        return Detail::StripQualifiers(Detail::CompilerNameOf<V>());
    }
}

struct ConfigMember {
    // As in the asset file.
    std::string_view Name;
    std::string TypeName;
    // The field of `config`, which must be of the table's class.
    nlohmann::ordered_json (*Get)(const ObjectConfig<>& config);
    // Reads `value` into the field of `config` (of the table's class), all or nothing.
    // Throws Engine::JsonError when the value does not fit the field.
    void (*Set)(ObjectConfig<>& config, const nlohmann::ordered_json& value);
};

class ConfigMemberTable {
public:
    std::type_index Type() const { return _type; }
    std::span<const ConfigMember> Members() const { return _members; }

    // The table of configuration class T, made on first use.
    template <class T>
    static const ConfigMemberTable& Of();

    // The table of the class `config` really is, or null for a class that is not in
    // the registry (game/ConfigClasses.cpp).
    static const ConfigMemberTable* For(const ObjectConfig<>& config);

private:
    explicit ConfigMemberTable(std::type_index type) : _type(type) {}

    template <class T, std::size_t I>
    static nlohmann::ordered_json GetMember(const ObjectConfig<>& config) {
        constexpr auto field = std::get<I>(Engine::FieldsOf<T>);
        return Engine::Json::ToValue(static_cast<const T&>(config).*(field.Member));
    }

    template <class T, std::size_t I>
    static void SetMember(ObjectConfig<>& config, const nlohmann::ordered_json& value) {
        constexpr auto field = std::get<I>(Engine::FieldsOf<T>);
        using Value = typename decltype(field)::ValueType;
        // Into a fresh value first, so a value that fails half way changes nothing.
        Value fresh = Engine::Json::FromValue<Value>(value, field.Name);
        static_cast<T&>(config).*(field.Member) = std::move(fresh);
    }

    template <class T, std::size_t... I>
    static ConfigMemberTable Make(std::index_sequence<I...>) {
        ConfigMemberTable table(typeid(T));
        (table._members.push_back(
             ConfigMember{std::get<I>(Engine::FieldsOf<T>).Name,
                          ConsoleTypeName<typename std::tuple_element_t<
                              I, std::remove_cv_t<decltype(Engine::FieldsOf<T>)>>::ValueType>(),
                          &GetMember<T, I>, &SetMember<T, I>}),
         ...);
        return table;
    }

    std::type_index _type;
    std::vector<ConfigMember> _members;
};

template <class T>
const ConfigMemberTable& ConfigMemberTable::Of() {
    static_assert(std::is_base_of_v<ObjectConfig<T>, T>, "T is a configuration class");
    constexpr std::size_t count = std::tuple_size_v<std::remove_cv_t<decltype(Engine::FieldsOf<T>)>>;
    static const ConfigMemberTable table = Make<T>(std::make_index_sequence<count>{});
    return table;
}

} // namespace Rampart::Core::Config
