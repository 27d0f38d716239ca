/*
 * Loads the list of actor configurations, checks it and looks entries up by name. A read registers
 * the kinds, fills the record, then passes each entry through CheckEntry, which also gives firing
 * actors their ammunition. Lookups rely on those checks for unique names.
 */
#include "combat/actors/ActorsConfig.h"

#include "combat/actors/BossConfig.h"
#include "combat/actors/HelicopterConfig.h"
#include "combat/actors/SkydiverConfig.h"
#include "combat/weapons/WeaponsConfig.h"

#include <fmt/format.h>

#include <set>
#include <string>

namespace Rampart::Combat::Actors {

const ActorConfig* ActorsConfig::Find(std::string_view name) const {
    // The raw pointer outlives the temporary shared one because Actors still owns the entry.
    return FindEntry(name).get();
}

std::shared_ptr<const ActorConfig> ActorsConfig::FindEntry(std::string_view name) const {
    // A linear search for an exact, case-sensitive match: "helicopter" does not find "Helicopter".
    // The first match wins, and null entries are skipped because a list filled in by code has not
    // been through CheckEntry.
    for (const std::shared_ptr<ActorConfig>& actor : Actors) {
        if (actor && actor->Name == name) {
            return actor;
        }
    }
    return nullptr;
}

void ActorsConfig::RegisterActorConfigKinds() {
    // Registering again under the same tag does nothing, so every read may ask.
    using Kinds = Engine::PolymorphicRecords<ActorConfig>;
    Kinds::Register<ActorConfig>("ActorConfig");
    Kinds::Register<FiringActorConfig>("FiringActorConfig");
    Kinds::Register<HelicopterConfig>("HelicopterConfig");
    Kinds::Register<SkydiverConfig>("SkydiverConfig");
    Kinds::Register<BossConfig>("BossConfig");
}

} // namespace Rampart::Combat::Actors

namespace Engine {
namespace {

using Rampart::Combat::Actors::ActorConfig;
using Rampart::Combat::Actors::FiringActorConfig;

// Checks one entry and completes it. `names` gathers the names of the entries before it, so a
// duplicate is reported at the later of the two.
void CheckEntry(ActorConfig* actor, std::set<std::string>& names, JsonPath& path) {
    if (!actor) {
        path.Fail("an actor entry is null; every entry is one actor's configuration");
    }
    if (actor->Name.empty()) {
        JsonPath::Scope scope = path.EnterField("Name");
        path.Fail("the actor has no name; waves find actors by name");
    }
    if (!names.insert(actor->Name).second) {
        JsonPath::Scope scope = path.EnterField("Name");
        path.Fail(fmt::format("the name '{}' is taken by an earlier actor; names are unique", actor->Name));
    }
    // Matches FiringActorConfig and every kind derived from it; other actors need no ammunition
    // and are finished here.
    auto* firing = dynamic_cast<FiringActorConfig*>(actor);
    if (!firing) {
        return;
    }
    const Rampart::Combat::Ammo::AmmoConfig* ammo =
        Rampart::Combat::Weapons::WeaponsConfig::Instance().FindAmmo(firing->AmmoName);
    if (!ammo) {
        JsonPath::Scope scope = path.EnterField("AmmoConfig");
        path.Fail(fmt::format("no ammunition '{}' in WeaponsConfig; name one of its Ammo entries",
                              firing->AmmoName));
    }
    // The JSON gives only the ammunition's name. Each entry gets its own copy, so two actors
    // naming the same ammunition do not share one object, and changing one leaves WeaponsConfig as
    // it was.
    firing->AmmoConfig = ammo->GetCopy();
}

} // namespace

void JsonCodec<Rampart::Combat::Actors::ActorsConfig>::Read(const nlohmann::ordered_json& value, Config& out,
                                                            JsonPath& path) {
    // Must come before the fields are read, because each entry's tag is resolved to a class
    // through these registrations.
    Config::RegisterActorConfigKinds();
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    // The scopes nest to place an error: a third entry without a name is reported under Actors,
    // index 2, Name.
    JsonPath::Scope list = path.EnterField("Actors");
    std::set<std::string> names;
    for (std::size_t i = 0; i < out.Actors.size(); ++i) {
        JsonPath::Scope entry = path.EnterIndex(i);
        CheckEntry(out.Actors[i].get(), names, path);
    }
}

nlohmann::ordered_json JsonCodec<Rampart::Combat::Actors::ActorsConfig>::Write(const Config& value,
                                                                               JsonPath& path) {
    // Writing needs the registrations too, to find the tag for each entry's class, and may happen
    // before any read.
    Config::RegisterActorConfigKinds();
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
