/*
 * Subscribes one handler per advertisement key when the component wakes and drops them all through
 * _disposal when it is destroyed. Each handler turns a published result into a log line and a
 * design event of the same name and value.
 */
#include "app/analytics/AdsAnalytics.h"

#include "app/analytics/AdsResult.h"
#include "app/analytics/AnalyticLogger.h"
#include "app/analytics/AnalyticsProvider.h"
#include "core/events/EventManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

#include <fmt/format.h>

#include <string>

namespace Rampart::App::Analytics {

using Tq::EventManager::EventManager;

void AdsAnalytics::Awake() {
    Subscribe(AnalyticEvent::InterRequest, IntRequestedName);
    Subscribe(AnalyticEvent::InterFilled, IntFilledName);
    Subscribe(AnalyticEvent::InterWatched, IntWatchedName);
    Subscribe(AnalyticEvent::RewardRequest, RVRequestedName);
    Subscribe(AnalyticEvent::RewardNotValidated, RVNotRequestedName);
    Subscribe(AnalyticEvent::AdAttempt, RVAttemptName);
    Subscribe(AnalyticEvent::RewardFilled, RVFilledName);
    Subscribe(AnalyticEvent::RewardWatched, RVWatchedName);
}

void AdsAnalytics::OnDestroy() {
    _disposal.Dispose();
}

void AdsAnalytics::Subscribe(AnalyticEvent key, std::string_view stepName) {
    // The captured view points to a constant with static storage, so it outlives the subscription.
    EventManager::Add<AdsResult>(key, [stepName](const AdsResult& result) {
        // The level is read when the event arrives, not on subscribing: a successful fill on level
        // 3 gives "FTUE:Progression:RVAdsFill:Level_3" with value 1.
        const std::string name =
            fmt::format(fmt::runtime(FTUEEventFormat), stepName, AnalyticsProvider::LevelValue());
        const int value = static_cast<int>(result);
        AnalyticLogger::Log(name, value, AnalyticColours::AdsFunnel);
        Engine::Services::Services::Analytics().DesignEvent(name, static_cast<float>(value));
    }).AddTo(_disposal);
}

} // namespace Rampart::App::Analytics
