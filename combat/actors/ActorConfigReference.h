#pragma once
// The JSON form of a reference to an actor's configuration in the level data: the
// entry's name in Configs/ActorsConfig.json ("Helicopter"), resolved to that shared,
// never-changed entry, or null for `null`. A name the file does not have is an error
// at load that names the field and the name, so a broken level is caught before any
// fight; writing a configuration that is not an entry of the file is an error too,
// since its name could not be read back.

#include "combat/actors/ActorConfig.h"
#include "engine/json/JsonCodec.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Engine {

template <>
struct JsonCodec<std::shared_ptr<const Rampart::Combat::Actors::ActorConfig>> {
    using Reference = std::shared_ptr<const Rampart::Combat::Actors::ActorConfig>;

    static void Read(const nlohmann::ordered_json& value, Reference& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Reference& value, JsonPath& path);
};

} // namespace Engine
