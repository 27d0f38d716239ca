/*
 * Judges a level's waves against the unit kinds its spawners make, and supplies the waits the
 * waves then use. CheckWaves walks every wave and group and turns each broken rule into a line of
 * text, changing nothing. CanSpawnGroup gives the same group rules as a yes or no, and SoundDelay
 * applies the same range rule to a wait. These must stay in step, or the log would say one thing
 * and the fight do another.
 */
#include "battle/fight/WavesCheck.h"

#include "engine/time/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Corvane::Rampart::Core::Fighting {
namespace {

using Data::WaveConfig;

// The comparison alone turns away NaN and negative values; isfinite is needed for positive
// infinity, a wait that would never end.
bool IsSoundDelay(float seconds) {
    return std::isfinite(seconds) && seconds >= 0.0f;
}

// Equal ends pass, so a fixed wait of 2 .. 2 is sound, while 3 .. 1 is not.
bool IsSoundRange(Engine::Vector2 range) {
    return IsSoundDelay(range.x) && IsSoundDelay(range.y) && range.x <= range.y;
}

void CheckRange(const std::string& place, Engine::Vector2 range, std::vector<std::string>& faults) {
    if (IsSoundRange(range)) {
        return;
    }
    faults.push_back(fmt::format("{0}: the range {1} .. {2} seconds is not a minimum up to a maximum of at "
                                 "least 0; the wait takes 0 seconds",
                                 place, range.x, range.y));
}

} // namespace

const char* UnitTypeName(UnitType type) {
    switch (type) {
    case UnitType::Helicopter:
        return "Helicopter";
    case UnitType::Skydiver:
        return "Skydiver";
    case UnitType::Marauder:
        return "Marauder";
    case UnitType::Boss:
        return "Boss";
    case UnitType::MiniBoss:
        return "MiniBoss";
    case UnitType::AssaultTower:
        return "AssaultTower";
    case UnitType::MoneyTower:
        return "MoneyTower";
    }
    // Reached by a value outside the enumerators. Without a default label in the switch, compilers
    // can warn when a new kind is not handled.
    return "an unknown kind";
}

namespace {

void CheckGroup(const std::string& place, const WaveConfig::ActorGroup& group,
                std::span<const UnitType> spawnableKinds, std::vector<std::string>& faults) {
    // The two actor faults exclude each other, since the kind can be read only through an actor;
    // the count and the delay are checked regardless. A group with no actor and a count of 0 gives
    // two lines.
    if (!group.ActorConfig) {
        faults.push_back(fmt::format("{0}.ActorConfig: the group names no actor; its {1} units are left out",
                                     place, group.Count));
    } else if (std::find(spawnableKinds.begin(), spawnableKinds.end(), group.ActorConfig->Type) ==
               spawnableKinds.end()) {
        faults.push_back(fmt::format("{0}.ActorConfig: '{1}' is of the unit kind {2}, which no spawner of the "
                                     "level makes; its {3} units are left out",
                                     place, group.ActorConfig->Name, UnitTypeName(group.ActorConfig->Type),
                                     group.Count));
    }
    if (group.Count <= 0) {
        faults.push_back(fmt::format("{0}.Count: {1} units; the group is left out", place, group.Count));
    }
    CheckRange(place + ".DelayForSpawnNextActor", group.DelayForSpawnNextActor, faults);
}

} // namespace

// The actor is tested first because its Type is read last. Delays play no part: a group with a bad
// delay still comes.
bool CanSpawnGroup(const WaveConfig::ActorGroup& group, std::span<const UnitType> spawnableKinds) {
    return group.ActorConfig && group.Count > 0 &&
           std::find(spawnableKinds.begin(), spawnableKinds.end(), group.ActorConfig->Type) !=
               spawnableKinds.end();
}

std::vector<std::string> CheckWaves(std::span<const WaveConfig> waves, std::span<const UnitType> spawnableKinds) {
    std::vector<std::string> faults;
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const WaveConfig& wave = waves[w];
        const std::string place = fmt::format("Waves[{0}]", w);
        if (!IsSoundDelay(wave.DelayForSpawnFirstWave)) {
            faults.push_back(fmt::format("{0}.DelayForSpawnFirstWave: {1} seconds is not a wait of at least 0; "
                                         "the wait takes 0 seconds",
                                         place, wave.DelayForSpawnFirstWave));
        }
        CheckRange(place + ".DelayForSpawnNextGroup", wave.DelayForSpawnNextGroup, faults);
        for (std::size_t g = 0; g < wave.UnitGroups.size(); ++g) {
            CheckGroup(fmt::format("{0}.UnitGroups[{1}]", place, g), wave.UnitGroups[g], spawnableKinds, faults);
        }
    }
    return faults;
}

// Both ends fall to 0 together: 3 .. 1 becomes 0 .. 0, not 1 .. 3.
Engine::Vector2 SoundDelay(Engine::Vector2 range) {
    return IsSoundRange(range) ? range : Engine::Vector2{};
}

float RandomDelay(Engine::Vector2 range) {
    const Engine::Vector2 sound = SoundDelay(range);
    return Engine::Random::Range(sound.x, sound.y);
}

} // namespace Corvane::Rampart::Core::Fighting
