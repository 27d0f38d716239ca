#pragma once
// JSON records: plain C++ records (configuration assets, level content, saved player
// data) to and from JSON text.
//
// A record lists its fields once (Field.h); writing emits them in that order, reading
// leaves the fields a document does not mention at their defaults and ignores keys no
// field claims, so files written by older and newer builds both read. A value of the
// wrong JSON type, an integer that does not fit its field, an unknown polymorphic tag
// or text that is not JSON is a JsonError whose message names the source, the key path
// and, for bad syntax, the line and column. Strict JSON: no comments, no trailing commas.
//
// This module owns the field lists, the codecs (JsonCodec.h), the polymorphic registry
// (PolymorphicRecords.h) and the calls below. It uses nlohmann-json (`ordered_json`,
// which keeps keys in insertion order), fmt, the engine log and the math types.
// Include this header rather than the parts.

#include "engine/json/Field.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonPath.h"
#include "engine/json/MathFields.h"
#include "engine/json/PolymorphicRecords.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine::Json {

// Text to tree, syntax only. Throws JsonError "<source>: line L, column C: syntax error: ...".
// Lines and columns count from 1, columns in bytes; the position is where the parser
// gave up, which is the last byte of the offending token.
nlohmann::ordered_json ParseValue(std::string_view text, std::string_view source);

// Tree to text: four-space indents when pretty, one line otherwise. Throws JsonError
// for a string that is not valid UTF-8.
std::string Dump(const nlohmann::ordered_json& value, bool pretty);

// Reads `value` into `target` over what it holds (see JsonCodec.h). Throws JsonError
// naming `source` and the key path; `target` may then hold part of the document, so a
// caller that wants all or nothing reads into a fresh record (FromValue, Parse).
template <class T>
void ReadValueInto(const nlohmann::ordered_json& value, T& target, std::string_view source) {
    JsonPath path(source);
    JsonCodec<T>::Read(value, target, path);
}

template <class T>
T FromValue(const nlohmann::ordered_json& value, std::string_view source) {
    T result{};
    ReadValueInto(value, result, source);
    return result;
}

// Throws JsonError naming the key path for what JSON cannot hold: a non-finite number,
// a polymorphic record whose class is not registered.
template <class T>
nlohmann::ordered_json ToValue(const T& value) {
    JsonPath path({});
    return JsonCodec<T>::Write(value, path);
}

template <class T>
void ReadInto(std::string_view text, T& target, std::string_view source) {
    ReadValueInto(ParseValue(text, source), target, source);
}

template <class T>
T Parse(std::string_view text, std::string_view source) {
    T result{};
    ReadInto(text, result, source);
    return result;
}

template <class T>
std::string Write(const T& value, bool pretty) {
    return Dump(ToValue(value), pretty);
}

} // namespace Engine::Json
