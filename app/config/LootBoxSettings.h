#pragma once
// `LootBoxSettings`: the loot-box slots, their drops in fights and their opening times.
// Kept in the loot-box namespace, where the loot-box code reads it by that name. The
// defaults are the shipped values (Configs/GameConfig.json lists them all).

#include "engine/json/Field.h"

#include <tuple>
#include <vector>

namespace Corvane::Rampart::Core::LootBox {

struct LootBoxSettings {
    int SlotCount = 4;
    // The first level whose fights may drop a box, then every DropLevelStep levels.
    int BeginDropLevel = 3;
    int DropLevelStep = 3;
    // Seconds waited before each drop of a fight.
    std::vector<int> TimesForSpawnLootBox{15, 30};
    // Seconds a received box waits before it may open, by the number of slots taken
    // when it comes (one entry per slot).
    std::vector<int> TimeForOpenLootBoxInSec{0, 60, 600, 3600};
    // The level of every block a box gives (from 1).
    int LootLevel = 2;
    float SellPriceMult = 0.0f;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("SlotCount", &LootBoxSettings::SlotCount),
            Engine::Field("BeginDropLevel", &LootBoxSettings::BeginDropLevel),
            Engine::Field("DropLevelStep", &LootBoxSettings::DropLevelStep),
            Engine::Field("TimesForSpawnLootBox", &LootBoxSettings::TimesForSpawnLootBox),
            Engine::Field("TimeForOpenLootBoxInSec", &LootBoxSettings::TimeForOpenLootBoxInSec),
            Engine::Field("LootLevel", &LootBoxSettings::LootLevel),
            Engine::Field("SellPriceMult", &LootBoxSettings::SellPriceMult));
    }
};

} // namespace Corvane::Rampart::Core::LootBox
