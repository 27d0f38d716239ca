#pragma once
// `MapSettings`: the progression map's building prices and rewards, its income period
// and cap, its timings, multipliers and opening cadence. The map (meta/map) reads the
// presets and the income values; what it cannot work with is reported there.

#include "app/config/BuildingRewards.h"
#include "app/config/PriceProgressionPreset.h"
#include "engine/json/Field.h"

#include <memory>
#include <tuple>
#include <vector>

namespace Rampart::App::Config {

struct MapSettings {
    // One preset per currency that buildings are bought with; the first of a currency
    // counts.
    std::vector<Corvane::Rampart::Core::ProgressionMap::PriceProgressionPreset> PricePresets;
    // What building number n gives: entry n modulo the count.
    std::vector<std::shared_ptr<Corvane::Rampart::Core::ProgressionMap::IBuildingReward>>
        BuildingRewardPresets;
    // Seconds away from the game before the offline-earnings offer shows, on the first
    // try of a run.
    int InactiveTimeForShowReward = 30;
    // Seconds since the map last generated currency, for every later try.
    int NotEnterGlobalMapTimeForShowReward = 15;
    int StartingLevelForGainStars = 0;
    // The collected income of a currency stops at this many minutes of its income.
    int MaxCurrencyMultiplier = 10;
    // Seconds of one income period: income is credited in whole periods.
    int CollectCurrencyPeriod = 10;
    // The level at which the map first opens, and the levels between two openings.
    int StartingToOpenMap = 6;
    int OpenInterval = 5;
    int OfflineEarnMultiplier = 2;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("PricePresets", &MapSettings::PricePresets),
            Engine::Field("BuildingRewardPresets", &MapSettings::BuildingRewardPresets),
            Engine::Field("InactiveTimeForShowReward", &MapSettings::InactiveTimeForShowReward),
            Engine::Field("NotEnterGlobalMapTimeForShowReward",
                          &MapSettings::NotEnterGlobalMapTimeForShowReward),
            Engine::Field("StartingLevelForGainStars", &MapSettings::StartingLevelForGainStars),
            Engine::Field("MaxCurrencyMultiplier", &MapSettings::MaxCurrencyMultiplier),
            Engine::Field("CollectCurrencyPeriod", &MapSettings::CollectCurrencyPeriod),
            Engine::Field("StartingToOpenMap", &MapSettings::StartingToOpenMap),
            Engine::Field("OpenInterval", &MapSettings::OpenInterval),
            Engine::Field("OfflineEarnMultiplier", &MapSettings::OfflineEarnMultiplier));
    }
};

} // namespace Rampart::App::Config
