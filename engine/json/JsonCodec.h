#pragma once
// How each supported C++ type becomes a JSON value and back.
//
// `JsonCodec<T>` has `Read(value, T&, path)` and `Write(const T&, path) -> value`. Read
// throws JsonError (through the path, which names where) when the value has the wrong
// JSON type or does not fit T; it never converts between JSON types silently. Supported
// here: bool, the integer types, float, double, std::string, enumerations (as their
// integer value), records (Field.h), std::vector, std::map with string keys and
// std::optional. Polymorphic records behind unique_ptr / shared_ptr are in
// PolymorphicRecords.h. A type of the game's that needs another JSON form specialises
// JsonCodec itself.
//
// Reading into a value that already holds data: records keep the fields the JSON does
// not mention, containers are replaced as a whole. Uses nlohmann-json and fmt.

#include "engine/json/Field.h"
#include "engine/json/JsonPath.h"
#include "engine/json/MathFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
template <class>
inline constexpr bool HasJsonCodec = false;

// Named so the codecs below can say which types they take in their template heads.
template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;
template <class T>
concept JsonFloatingPoint = std::same_as<T, float> || std::same_as<T, double>;
template <class T>
concept JsonEnumeration = std::is_enum_v<T>;
} // namespace Detail

template <class T>
struct JsonCodec {
    static_assert(Detail::HasJsonCodec<T>,
                  "this type has no JSON form: give it a static Fields() list (Field.h), or, for "
                  "std::unique_ptr / std::shared_ptr to a polymorphic record, include engine/json/Json.h");
};

template <>
struct JsonCodec<bool> {
    static void Read(const nlohmann::ordered_json& value, bool& out, JsonPath& path) {
        if (!value.is_boolean()) {
            path.FailExpected("a boolean", value);
        }
        out = value.get<bool>();
    }
    static nlohmann::ordered_json Write(bool value, JsonPath&) { return value; }
};

template <Detail::JsonInteger T>
struct JsonCodec<T> {
    static void Read(const nlohmann::ordered_json& value, T& out, JsonPath& path) {
        if (value.is_number_unsigned()) {
            Store(value.get<std::uint64_t>(), out, path);
            return;
        }
        if (value.is_number_integer()) {
            Store(value.get<std::int64_t>(), out, path);
            return;
        }
        // nlohmann keeps an integer too big for 64 bits as a double, which is reported
        // as out of range rather than as the wrong kind; so, since the two look alike,
        // is a whole number in exponent form ("1e3") that does not fit.
        if (value.is_number_float()) {
            double number = value.get<double>();
            bool inRange = number >= static_cast<double>(std::numeric_limits<T>::min()) &&
                           number < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            bool pastSixtyFourBits = std::fabs(number) >= 0x1p63;
            if (std::isfinite(number) && std::trunc(number) == number && (!inRange || pastSixtyFourBits)) {
                FailOutOfRange(fmt::format("{}", number), path);
            }
        }
        path.FailExpected("an integer", value);
    }

    static nlohmann::ordered_json Write(T value, JsonPath&) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

private:
    // std::in_range would refuse the character types, which are integers here too.
    static void Store(std::uint64_t number, T& out, JsonPath& path) {
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
            FailOutOfRange(fmt::format("{}", number), path);
        }
        out = static_cast<T>(number);
    }

    static void Store(std::int64_t number, T& out, JsonPath& path) {
        if (number >= 0) {
            Store(static_cast<std::uint64_t>(number), out, path);
            return;
        }
        if (std::is_unsigned_v<T> || number < static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
            FailOutOfRange(fmt::format("{}", number), path);
        }
        out = static_cast<T>(number);
    }

    [[noreturn]] static void FailOutOfRange(std::string_view number, JsonPath& path) {
        path.Fail(fmt::format("{} is out of range for this field ({}..{})", number,
                              static_cast<std::intmax_t>(std::numeric_limits<T>::min()),
                              static_cast<std::uintmax_t>(std::numeric_limits<T>::max())));
    }
};

template <Detail::JsonFloatingPoint T>
struct JsonCodec<T> {
    static void Read(const nlohmann::ordered_json& value, T& out, JsonPath& path) {
        if (!value.is_number()) {
            path.FailExpected("a number", value);
        }
        double number = value.get<double>();
        if constexpr (std::same_as<T, float>) {
            // Past the halfway point to the next power of two a double would round to
            // infinity; below it, to the largest float (which is how that one is written).
            constexpr double limit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
            if (std::fabs(number) >= limit) {
                path.Fail(fmt::format("{} is out of range for this field (a float)", number));
            }
        }
        out = static_cast<T>(number);
    }

    // JSON has no NaN or infinity (nlohmann would write null), and a file that cannot
    // be read back must not pass for a saved one.
    static nlohmann::ordered_json Write(T value, JsonPath& path) {
        if (!std::isfinite(value)) {
            path.Fail(fmt::format("cannot write {}: JSON has no such number", value));
        }
        if constexpr (std::same_as<T, float>) {
            // Goes through the float's shortest decimal form, so 0.1f writes as 0.1
            // rather than as the double 0.10000000149011612; it reads back exactly.
            char buffer[32];
            auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
            double widened = 0.0;
            std::from_chars(buffer, written.ptr, widened);
            return widened;
        } else {
            return value;
        }
    }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const nlohmann::ordered_json& value, std::string& out, JsonPath& path) {
        if (!value.is_string()) {
            path.FailExpected("a string", value);
        }
        out = value.get_ref<const std::string&>();
    }
    static nlohmann::ordered_json Write(const std::string& value, JsonPath&) { return value; }
};

// Written as the integer value: saved data keeps reading when enumerators are
// renamed. Values the enumeration does not name are not caught here.
template <Detail::JsonEnumeration T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;

    static void Read(const nlohmann::ordered_json& value, T& out, JsonPath& path) {
        Underlying number{};
        JsonCodec<Underlying>::Read(value, number, path);
        out = static_cast<T>(number);
    }
    static nlohmann::ordered_json Write(T value, JsonPath& path) {
        return JsonCodec<Underlying>::Write(static_cast<Underlying>(value), path);
    }
};

// A record's fields read from `object`: fields the object does not mention keep their
// values; keys no field claims are ignored, so older and newer files both read. Also for
// codecs of records that read more than their fields (a check, a registration first).
template <Record T>
void ReadRecordFields(const nlohmann::ordered_json& object, T& out, JsonPath& path) {
    ForEachField<T>([&](const auto& field) {
        auto found = object.find(field.Name);
        if (found == object.end()) {
            return;
        }
        using Value = typename std::remove_cvref_t<decltype(field)>::ValueType;
        JsonPath::Scope scope = path.EnterField(field.Name);
        JsonCodec<Value>::Read(*found, out.*field.Member, path);
    });
}

// Appends a record's fields to `object` in declaration order.
template <Record T>
void WriteRecordFields(const T& value, nlohmann::ordered_json& object, JsonPath& path) {
    ForEachField<T>([&](const auto& field) {
        using Value = typename std::remove_cvref_t<decltype(field)>::ValueType;
        JsonPath::Scope scope = path.EnterField(field.Name);
        object[std::string(field.Name)] = JsonCodec<Value>::Write(value.*field.Member, path);
    });
}

template <Record T>
struct JsonCodec<T> {
    static void Read(const nlohmann::ordered_json& value, T& out, JsonPath& path) {
        if (!value.is_object()) {
            path.FailExpected("an object", value);
        }
        ReadFields(value, out, path);
    }

    static void ReadFields(const nlohmann::ordered_json& object, T& out, JsonPath& path) {
        ReadRecordFields(object, out, path);
    }

    static nlohmann::ordered_json Write(const T& value, JsonPath& path) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        WriteFields(value, object, path);
        return object;
    }

    static void WriteFields(const T& value, nlohmann::ordered_json& object, JsonPath& path) {
        WriteRecordFields(value, object, path);
    }
};

template <class T, class Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static void Read(const nlohmann::ordered_json& value, std::vector<T, Allocator>& out, JsonPath& path) {
        if (!value.is_array()) {
            path.FailExpected("an array", value);
        }
        out.clear();
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            JsonPath::Scope scope = path.EnterIndex(i);
            T element{};
            JsonCodec<T>::Read(value[i], element, path);
            out.push_back(std::move(element));
        }
    }

    static nlohmann::ordered_json Write(const std::vector<T, Allocator>& value, JsonPath& path) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < value.size(); ++i) {
            JsonPath::Scope scope = path.EnterIndex(i);
            array.push_back(JsonCodec<T>::Write(value[i], path));
        }
        return array;
    }
};

template <class T, class Compare, class Allocator>
struct JsonCodec<std::map<std::string, T, Compare, Allocator>> {
    using Map = std::map<std::string, T, Compare, Allocator>;

    static void Read(const nlohmann::ordered_json& value, Map& out, JsonPath& path) {
        if (!value.is_object()) {
            path.FailExpected("an object", value);
        }
        out.clear();
        for (const auto& [key, element] : value.items()) {
            JsonPath::Scope scope = path.EnterKey(key);
            T item{};
            JsonCodec<T>::Read(element, item, path);
            out.insert_or_assign(key, std::move(item));
        }
    }

    static nlohmann::ordered_json Write(const Map& value, JsonPath& path) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, element] : value) {
            JsonPath::Scope scope = path.EnterKey(key);
            object[key] = JsonCodec<T>::Write(element, path);
        }
        return object;
    }
};

// Null reads as empty. An absent field keeps its default like any other field, and an
// empty optional writes null so that a non-empty default cannot come back on reading.
template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const nlohmann::ordered_json& value, std::optional<T>& out, JsonPath& path) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!out) {
            out.emplace();
        }
        JsonCodec<T>::Read(value, *out, path);
    }

    static nlohmann::ordered_json Write(const std::optional<T>& value, JsonPath& path) {
        if (!value) {
            return nullptr;
        }
        return JsonCodec<T>::Write(*value, path);
    }
};

} // namespace Engine
