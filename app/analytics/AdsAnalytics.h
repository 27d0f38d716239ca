#pragma once
// The advertisement funnel: each advertisement key of the bus (request, fill, watch of
// interstitials and rewarded advertisements, the rewarded attempt and the not-validated
// reward) becomes the design event "FTUE:Progression:<step>:Level_<level>" whose value
// is the key's AdsResult (1 success, 0 failed).

#include "app/analytics/AnalyticEvent.h"
#include "core/events/EventDisposal.h"
#include "engine/objects/Behaviour.h"

#include <string_view>

namespace Rampart::App::Analytics {

class AdsAnalytics final : public Engine::Behaviour {
public:
    static constexpr std::string_view FTUEEventFormat = "FTUE:Progression:{0}:Level_{1}";
    static constexpr std::string_view IntRequestedName = "INTAdsRequest";
    static constexpr std::string_view IntFilledName = "INTAdsFill";
    static constexpr std::string_view IntWatchedName = "INTAdsWatch";
    static constexpr std::string_view RVRequestedName = "RBAdsRequest";
    static constexpr std::string_view RVNotRequestedName = "RBAdsNotRequest";
    static constexpr std::string_view RVAttemptName = "RBAdsAttempt";
    static constexpr std::string_view RVFilledName = "RVAdsFill";
    static constexpr std::string_view RVWatchedName = "RVAdsWatch";

    void Awake() override;
    void OnDestroy() override;
    std::string TypeName() const override { return "AdsAnalytics"; }

private:
    void Subscribe(AnalyticEvent key, std::string_view stepName);

    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::App::Analytics
