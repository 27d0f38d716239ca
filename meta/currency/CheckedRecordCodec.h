#pragma once
// `CheckedRecordCodec<T>`: the JSON form of a record that is read as its fields and then
// checked, for records of the purchase vocabulary whose asset can say something the game
// cannot act on (a price without its currency, a negative price). The check is a free
// function `CheckRecord(const T&, Engine::JsonPath&)` beside the record, found by
// argument-dependent lookup; it fails through the path, so the error names the file and
// the field. A record opts in with
//
//     template <> struct Engine::JsonCodec<CurrencyPrice> : CheckedRecordCodec<CurrencyPrice> {};
//
// The read and write functions are the ones PolymorphicRecords calls for a tagged
// record, so the check runs wherever the record is read.

#include "engine/json/Json.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

template <Engine::Record T>
struct CheckedRecordCodec {
    static void Read(const nlohmann::ordered_json& value, T& out, Engine::JsonPath& path) {
        if (!value.is_object()) {
            path.FailExpected("an object", value);
        }
        ReadFields(value, out, path);
    }

    static void ReadFields(const nlohmann::ordered_json& object, T& out, Engine::JsonPath& path) {
        Engine::ReadRecordFields(object, out, path);
        CheckRecord(static_cast<const T&>(out), path);
    }

    static nlohmann::ordered_json Write(const T& value, Engine::JsonPath& path) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        WriteFields(value, object, path);
        return object;
    }

    static void WriteFields(const T& value, nlohmann::ordered_json& object, Engine::JsonPath& path) {
        Engine::WriteRecordFields(value, object, path);
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
