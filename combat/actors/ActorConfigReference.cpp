/*
 * Turns a shared actor configuration into its name in JSON and back, looking both directions up in
 * the loaded ActorsConfig.
 */
#include "combat/actors/ActorConfigReference.h"

#include "combat/actors/ActorsConfig.h"

#include <string>

namespace Engine {

void JsonCodec<std::shared_ptr<const Rampart::Combat::Actors::ActorConfig>>::Read(
    const nlohmann::ordered_json& value, Reference& out, JsonPath& path) {
    if (value.is_null()) {
        out = nullptr;
        return;
    }
    if (!value.is_string()) {
        path.FailExpected("the name of an actor of Configs/ActorsConfig.json", value);
    }
    const std::string name = value.get<std::string>();
    // Shares ownership with the asset instead of copying, so every reference to one name points at
    // the same object.
    Reference entry = Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry(name);
    if (!entry) {
        path.Fail("names the actor '" + name + "', which Configs/ActorsConfig.json does not have");
    }
    out = std::move(entry);
}

nlohmann::ordered_json
JsonCodec<std::shared_ptr<const Rampart::Combat::Actors::ActorConfig>>::Write(const Reference& value,
                                                                              JsonPath& path) {
    if (!value) {
        return nullptr;
    }
    // Compares pointers, not contents: a copy made by GetCopy still carries the name "Helicopter"
    // but is another object, so it is refused. An entry whose name finds nothing fails the same
    // test.
    if (Rampart::Combat::Actors::ActorsConfig::Instance().FindEntry(value->Name) != value) {
        path.Fail("holds the actor '" + value->Name +
                  "', which is not an entry of Configs/ActorsConfig.json and could not be read back");
    }
    return value->Name;
}

} // namespace Engine
