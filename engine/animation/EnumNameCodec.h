#pragma once
// JSON for the animation module's enumerations as their names ("Trigger", "Loop")
// rather than numbers, since controllers and clips are written by hand. A name that
// the enumeration does not have is an error listing the names it has. An enumeration
// opts in with a JsonCodec specialisation whose Read and Write call these two over
// its table of names. Uses the JSON records.

#include "engine/json/JsonCodec.h"
#include "engine/json/JsonPath.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Detail {

template <class T>
struct EnumName {
    T Value;
    std::string_view Name;
};

template <class T, std::size_t N>
void ReadEnumName(const nlohmann::ordered_json& value, T& out, JsonPath& path,
                  const EnumName<T> (&names)[N]) {
    if (!value.is_string()) {
        path.FailExpected("a string", value);
    }
    const std::string& text = value.get_ref<const std::string&>();
    std::string known;
    for (const EnumName<T>& entry : names) {
        if (entry.Name == text) {
            out = entry.Value;
            return;
        }
        known += known.empty() ? "" : ", ";
        known += entry.Name;
    }
    path.Fail(fmt::format("unknown value '{}' (known: {})", text, known));
}

template <class T, std::size_t N>
nlohmann::ordered_json WriteEnumName(T value, JsonPath& path, const EnumName<T> (&names)[N]) {
    for (const EnumName<T>& entry : names) {
        if (entry.Value == value) {
            return std::string(entry.Name);
        }
    }
    path.Fail(fmt::format("cannot write the value {}: the enumeration has no such member",
                          static_cast<int>(value)));
}

} // namespace Engine::Detail
