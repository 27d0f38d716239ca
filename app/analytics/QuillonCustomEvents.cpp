/*
 * Listens on the event bus for bought districts and forwards each purchase as an unlock. The
 * subscription made in Awake belongs to `_disposal`, which OnDestroy empties.
 */
#include "app/analytics/QuillonCustomEvents.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/analytics/AnalyticLogger.h"
#include "core/events/EventManager.h"
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

#include <string>

namespace Rampart::App::Analytics {

void QuillonCustomEvents::Awake() {
    Tq::EventManager::EventManager::Add(AnalyticEvent::DistrictBought, [this] {
        OnDistrictOpened();
    }).AddTo(_disposal);
}

void QuillonCustomEvents::OnDestroy() {
    // The handler captures `this`, so it must not outlive the object.
    _disposal.Dispose();
}

void QuillonCustomEvents::OnDistrictOpened() {
    // Calling an empty `std::function` would throw, hence the test before the call.
    if (!BoughtDistricts) {
        Engine::Log::Warning(
            "Analytics: a district was bought, but nothing tells the number of bought districts");
        return;
    }
    const int districts = BoughtDistricts();
    AnalyticLogger::Log("Quillon Bought District: " + std::to_string(districts), AnalyticColours::Progress);
    // The id is the running total, so the third district bought is sent as "3".
    Engine::Services::Services::Analytics().Unlock(std::to_string(districts),
                                                   Engine::Services::UnlockCondition::Buy);
}

} // namespace Rampart::App::Analytics
