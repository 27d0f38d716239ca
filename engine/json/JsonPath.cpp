/*
 * Keeps a stack of segments that mirrors how deep the codecs have stepped into a document, and
 * turns it into error text. Entering pushes one segment and returns a scope whose destructor pops
 * the last one, so scopes must end in reverse order of creation. Failing renders the stack as it
 * stands, so it has to happen while the scopes leading to the bad value are alive.
 */
#include "engine/json/JsonPath.h"

#include "engine/json/JsonError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

JsonPath::Scope JsonPath::EnterField(std::string_view name) {
    return Enter({SegmentKind::Field, name, 0});
}

JsonPath::Scope JsonPath::EnterIndex(std::size_t index) {
    return Enter({SegmentKind::Index, {}, index});
}

JsonPath::Scope JsonPath::EnterKey(std::string_view key) {
    return Enter({SegmentKind::Key, key, 0});
}

JsonPath::Scope JsonPath::Enter(Segment segment) {
    // Checked before the push: with 256 segments held the next entry throws, no scope exists to
    // pop, and the path reported is the parent's.
    if (_segments.size() >= MaxDepth) {
        Fail(fmt::format("the document nests deeper than {} levels", MaxDepth));
    }
    _segments.push_back(segment);
    return Scope(*this);
}

std::string JsonPath::ToString() const {
    std::string text;
    for (const Segment& segment : _segments) {
        switch (segment.Kind) {
        case SegmentKind::Field:
            // No dot at the start, so an element of a root array reads "[2].Count".
            if (!text.empty()) {
                text += '.';
            }
            text += segment.Name;
            break;
        case SegmentKind::Index:
            fmt::format_to(std::back_inserter(text), "[{}]", segment.Index);
            break;
        case SegmentKind::Key:
            fmt::format_to(std::back_inserter(text), "[\"{}\"]", segment.Name);
            break;
        }
    }
    return text;
}

void JsonPath::Fail(std::string_view problem) const {
    std::string message;
    if (!_source.empty()) {
        message = fmt::format("{}: ", _source);
    }
    std::string where = ToString();
    // Empty for the root value itself, whose message then goes straight from source to problem.
    if (!where.empty()) {
        fmt::format_to(std::back_inserter(message), "field '{}': ", where);
    }
    message += problem;
    throw JsonError(message);
}

void JsonPath::FailExpected(std::string_view expected, const nlohmann::ordered_json& found) const {
    Fail(fmt::format("expected {}, found {}", expected, DescribeJsonType(found)));
}

std::string_view DescribeJsonType(const nlohmann::ordered_json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    // Judged by stored type, not value: 1.0 lands here although it is whole.
    case nlohmann::json::value_t::number_float:
        return "a number with a fraction or exponent";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::binary:
    case nlohmann::json::value_t::discarded:
        break;
    }
    return "a value JSON text cannot hold";
}

} // namespace Engine
