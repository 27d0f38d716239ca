#pragma once
// What a level's waves ask of its spawners, checked when the level loads: every group
// needs an actor, at least one unit and a spawner of its unit kind, and every delay a
// finite range from a minimum to a maximum of at least 0 seconds. A group that fails
// cannot be spawned; the waves manager leaves its units out of the count of enemies and
// counts the group as spawned, so a broken wave costs its enemies but never leaves a
// fight waiting for deaths that cannot come. A bad delay is only reported: the waits
// take it as 0 seconds (SoundDelay).
//
// Plain functions over the wave records; they use the actors' configurations
// (combat/actors). Main thread only, like the draws of RandomDelay.

#include "battle/data/WaveConfig.h"
#include "combat/actors/ActorConfig.h"
#include "engine/math/Vector2.h"

#include <span>
#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Fighting {

using UnitType = ::Rampart::Combat::Actors::ActorConfig::UnitType;

// The kind's name as the level data's readers know it ("Helicopter").
const char* UnitTypeName(UnitType type);

// Whether `group` can come onto the battlefield with spawners of `spawnableKinds`.
bool CanSpawnGroup(const Data::WaveConfig::ActorGroup& group, std::span<const UnitType> spawnableKinds);

// One line per fault, each naming its place in the fight settings
// ("Waves[1].UnitGroups[0].Count: ...") and what becomes of it; empty when the waves
// are sound.
std::vector<std::string> CheckWaves(std::span<const Data::WaveConfig> waves,
                                    std::span<const UnitType> spawnableKinds);

// `range` (x the minimum, y the maximum, seconds) when it is sound; otherwise (an end
// not finite or below 0, or the ends reversed) 0 to 0, as CheckWaves reported.
Engine::Vector2 SoundDelay(Engine::Vector2 range);

// A uniform draw within SoundDelay(range) from the engine's random source.
float RandomDelay(Engine::Vector2 range);

} // namespace Corvane::Rampart::Core::Fighting
