#pragma once
// `WaveConfig`: one wave of a level's fight, as the level data describe it (in the
// fight settings, FightSettings.h): its groups of enemies, each of one actor kind. For
// now the waves are read for the time-to-kill balance, which weighs the enemies' health
// against the tower; the waves' spawning joins the record with the waves manager.
//
// `WaveConfig::ActorGroup`: `Count` enemies of the actor configuration named
// `ActorConfig` (an entry of Configs/ActorsConfig.json).

#include "engine/json/Field.h"

#include <string>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Data {

struct WaveConfig {
    struct ActorGroup {
        std::string ActorConfig;
        int Count = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("ActorConfig", &ActorGroup::ActorConfig),
                                   Engine::Field("Count", &ActorGroup::Count));
        }
    };

    std::vector<ActorGroup> UnitGroups;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("UnitGroups", &WaveConfig::UnitGroups)); }
};

} // namespace Corvane::Rampart::Core::Data
