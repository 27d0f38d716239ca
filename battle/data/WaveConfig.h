#pragma once
// `WaveConfig`: one wave of a level's fight, as the level data describe it (in the
// fight settings, FightSettings.h). For now it carries what the spawners, the actor
// deliverer and the time-to-kill balance work with: the unit groups (`ActorGroup`), which
// a wave hands to the spawner of its unit kind or to the deliverer, and the spawn places
// (`SpawnType`); the wave's own timing comes with the waves manager.
//
// In the level data a group names its actor by the entry's name in
// Configs/ActorsConfig.json (ActorConfigReference.h); a name that file lacks is refused
// when the levels are read, so a fight never waits for enemies nobody can make.

#include "combat/actors/ActorConfigReference.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::Data {

struct WaveConfig {
    // Where the units of a group appear. The values only match spawn presets and delivery
    // presets of the level; apart from AirRandom in the deliverer's choice none has a rule
    // of its own.
    enum class SpawnType : int {
        AirLeft = 0,
        AirRight = 1,
        AirMiddle = 2,
        AirRandom = 3,
        GroundLeft = 4,
        GroundRight = 5,
        GroundRandom = 6,
        HelicopterLeft = 7,
        HelicopterRight = 8,
        HelicopterRandom = 9,
        AirMiddle2 = 10,
        AirMiddle3 = 11,
        AirRight2 = 12,
        AirLeft2 = 13,
        BossLeft = 14,
        BossRight = 15,
        MiniBossLeft = 16,
        MiniBossRight = 17,
        AssaultTowerLeft = 18,
        AssaultTowerRight = 19,
        AssaultTowerRandom = 20,
        MoneyTowerCenter = 21,
    };

    // One unit group of a wave, copied by value. The configuration is an entry of the
    // actors' asset, shared and never changed: spawners give each actor a copy of it.
    struct ActorGroup {
        std::shared_ptr<const ::Rampart::Combat::Actors::ActorConfig> ActorConfig;
        int Count = 0;
        WaveConfig::SpawnType SpawnType = WaveConfig::SpawnType::AirLeft;
        // Seconds, minimum and maximum of the random wait after each unit.
        Engine::Vector2 DelayForSpawnNextActor;

        static constexpr auto Fields() {
            return std::make_tuple(
                Engine::Field("ActorConfig", &ActorGroup::ActorConfig),
                Engine::Field("Count", &ActorGroup::Count),
                Engine::Field("SpawnType", &ActorGroup::SpawnType),
                Engine::Field("DelayForSpawnNextActor", &ActorGroup::DelayForSpawnNextActor));
        }
    };

    std::vector<ActorGroup> UnitGroups;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("UnitGroups", &WaveConfig::UnitGroups));
    }
};

} // namespace Corvane::Rampart::Core::Data
