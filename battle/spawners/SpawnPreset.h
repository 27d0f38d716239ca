#pragma once
// `SpawnPreset`: the spawn places a spawner has for one spawn type.

#include "battle/data/WaveConfig.h"
#include "battle/spawners/PositionHolder.h"
#include "engine/objects/Ref.h"

#include <vector>

namespace Corvane::Rampart::Core::Fighting {

struct SpawnPreset {
    Data::WaveConfig::SpawnType Type = Data::WaveConfig::SpawnType::AirLeft;
    std::vector<Engine::Ref<Positions::PositionHolder>> PositionHolders;
};

} // namespace Corvane::Rampart::Core::Fighting
