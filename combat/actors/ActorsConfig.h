#pragma once
// `ActorsConfig`: the actors' configuration asset, "Configs/ActorsConfig": the
// configuration of every kind of enemy the waves may send, each found by its name.
// Entries are tagged with their class ("ActorConfig", "FiringActorConfig",
// "HelicopterConfig", "SkydiverConfig", "BossConfig").
//
// Reading refuses, naming the entry, an empty entry, an empty or repeated name, and a
// firing actor whose ammunition WeaponsConfig does not have: a wave must never meet a
// half-made enemy in the fight. Read once and kept for the run, so the entries it
// hands out stay valid; actors work on copies of them.

#include "combat/actors/ActorConfig.h"
#include "core/config/ObjectConfig.h"
#include "engine/json/Json.h"

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::Combat::Actors {

class ActorsConfig : public Core::Config::ObjectConfig<ActorsConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::Combat::Actors::ActorsConfig";

    // Never holds a null entry once read.
    std::vector<std::shared_ptr<ActorConfig>> Actors;

    // The entry of that name, or null.
    const ActorConfig* Find(std::string_view name) const;
    // The same, shared: for a holder that keeps the entry (a wave's group).
    std::shared_ptr<const ActorConfig> FindEntry(std::string_view name) const;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Actors", &ActorsConfig::Actors)); }

    // Registers the actor configuration kinds with the polymorphic records. Done by
    // every read of an ActorsConfig; call it before reading actor configurations any
    // other way.
    static void RegisterActorConfigKinds();
};

} // namespace Rampart::Combat::Actors

namespace Engine {

// The actors' configuration reads as a plain record, after its kinds have been
// registered, and is then checked and its ammunition filled in (see ActorsConfig.h).
template <>
struct JsonCodec<Rampart::Combat::Actors::ActorsConfig> {
    using Config = Rampart::Combat::Actors::ActorsConfig;

    static void Read(const nlohmann::ordered_json& value, Config& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Config& value, JsonPath& path);
};

} // namespace Engine
