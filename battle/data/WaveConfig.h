#pragma once
// `WaveConfig`: one wave of a level's fight, as the level data describe it (in the
// fight settings, FightSettings.h): its unit groups (`ActorGroup`), which the waves
// manager (battle/fight/WavesManager.h) hands to the spawner of their unit kind or to
// the deliverer, the spawn places (`SpawnType`), and the wave's timing: the wait before
// its first group, the random wait between the starts of two groups (whose order is
// the list's or a random one) and, per group, the random wait after each unit. The
// build stage's wave strip shows each wave as a badge of its `PatternIcon` colour.
//
// Delays are seconds of game time, given as {"x": minimum, "y": maximum}; the waves
// manager's check at level load refuses negative or reversed ranges and names the
// wave (battle/fight/WavesCheck.h).
//
// In the level data a group names its actor by the entry's name in
// Configs/ActorsConfig.json (ActorConfigReference.h); a name that file lacks is refused
// when the levels are read, so a fight never waits for enemies nobody can make.

#include "combat/actors/ActorConfigReference.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Color.h"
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

    // The groups start in a random order instead of their list order.
    bool IsRandomSequence = false;
    // The colour of the wave's badge in the build stage's wave strip; the interface has
    // no picture files, so a wave's look is its colour.
    Engine::Color PatternIcon{0.82f, 0.25f, 0.24f, 1.0f};
    // Seconds from the wave's start to its first group.
    float DelayForSpawnFirstWave = 0.0f;
    // Seconds, minimum and maximum of the random wait from the start of one group to the
    // start of the next (the groups may overlap).
    Engine::Vector2 DelayForSpawnNextGroup;
    std::vector<ActorGroup> UnitGroups;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("IsRandomSequence", &WaveConfig::IsRandomSequence),
                               Engine::Field("PatternIcon", &WaveConfig::PatternIcon),
                               Engine::Field("DelayForSpawnFirstWave", &WaveConfig::DelayForSpawnFirstWave),
                               Engine::Field("DelayForSpawnNextGroup", &WaveConfig::DelayForSpawnNextGroup),
                               Engine::Field("UnitGroups", &WaveConfig::UnitGroups));
    }
};

} // namespace Corvane::Rampart::Core::Data
