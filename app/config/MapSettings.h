#pragma once
// `MapSettings`: the progression map's timings, multipliers and opening cadence. The
// price and building-reward presets join the record with their types.

#include "engine/json/Field.h"

#include <tuple>

namespace Rampart::App::Config {

struct MapSettings {
    // Seconds away from the game before the offline-earnings offer shows, on the first
    // try of a run.
    int InactiveTimeForShowReward = 30;
    // Seconds since the map last generated currency, for every later try.
    int NotEnterGlobalMapTimeForShowReward = 15;
    int StartingLevelForGainStars = 0;
    int MaxCurrencyMultiplier = 10;
    int CollectCurrencyPeriod = 10;
    // The level at which the map first opens, and the levels between two openings.
    int StartingToOpenMap = 6;
    int OpenInterval = 5;
    int OfflineEarnMultiplier = 2;

    static constexpr auto Fields() {
        return std::make_tuple(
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
