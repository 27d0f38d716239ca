#pragma once
// `AdConfigs`: "Configs/AdConfigs", the advertisement settings: the interstitial
// cooldown after a watched rewarded advertisement, and the cadences that the level
// flow, the constructor's interstitial countdown and the rate prompt read.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace Rampart::App::Ads {

class AdConfigs : public Core::Config::ObjectConfig<AdConfigs> {
public:
    static constexpr std::string_view FullName = "Rampart::App::Ads::AdConfigs";

    // Real seconds after a granted reward during which interstitials are refused.
    float InterstitialCooldown = 0.0f;
    // An interstitial when the next level starts, every this many levels.
    int EveryLevelShowInterstitial = 1;
    // The constructor's interstitial countdown: first level on which it runs, the waits
    // before the first and the later interstitials, and the visible countdown.
    int StartLevelForShowIntersConstruct = 2;
    std::vector<float> TimeSleepShowInterstOnConstruct{45.0f, 75.0f};
    float TimeBefShowInterstOnConstruct = 5.0f;
    // The rate prompt's levels.
    int LevelForShowIARFirst = 0;
    int LevelForShowIARSecond = 0;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("InterstitialCooldown", &AdConfigs::InterstitialCooldown),
            Engine::Field("EveryLevelShowInterstitial", &AdConfigs::EveryLevelShowInterstitial),
            Engine::Field("StartLevelForShowIntersConstruct", &AdConfigs::StartLevelForShowIntersConstruct),
            Engine::Field("TimeSleepShowInterstOnConstruct", &AdConfigs::TimeSleepShowInterstOnConstruct),
            Engine::Field("TimeBefShowInterstOnConstruct", &AdConfigs::TimeBefShowInterstOnConstruct),
            Engine::Field("LevelForShowIARFirst", &AdConfigs::LevelForShowIARFirst),
            Engine::Field("LevelForShowIARSecond", &AdConfigs::LevelForShowIARSecond));
    }
};

} // namespace Rampart::App::Ads
