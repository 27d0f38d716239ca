#pragma once
// `RewardData`: what a level pays on a win beside the fight's usual rewards: the boss
// reward, in money. Part of the level's fight data (LevelExtensionData.h).

#include "engine/json/Field.h"

#include <tuple>

namespace Corvane::Rampart::Core::Data {

struct RewardData {
    // Money paid for the level's boss on a win; 0 for a level without one.
    int Money = 0;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Money", &RewardData::Money)); }
};

} // namespace Corvane::Rampart::Core::Data
