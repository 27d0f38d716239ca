/*
 * Turns the first qualifying merge into one progression event, then marks the shared record and
 * closes the listener.
 */
#include "app/analytics/MergeListener.h"

#include "app/analytics/AnalyticEvent.h"
#include "app/analytics/AnalyticsProvider.h"
#include "app/analytics/ProgressionEvents.h"
#include "core/events/EventManager.h"

namespace Rampart::App::Analytics {

void MergeListener::Init(std::shared_ptr<AnalyticData> playerData) {
    PlayerActionListener::Init(std::move(playerData));
    _isListening = Data != nullptr && !Data->MergedOnce;
}

void MergeListener::OnBlocksMerged() {
    // MergedOnce is tested again because the record is shared and can change after Init. A merge
    // at another level value leaves the listener open.
    if (!_isListening || Data == nullptr || Data->MergedOnce || AnalyticsProvider::LevelValue() != 1) {
        return;
    }
    Tq::EventManager::EventManager::Invoke<ProgressionEvents>(AnalyticEvent::Progression,
                                                              ProgressionEvents::PlayerMergedGunsFirstLevel);
    Data->MergedOnce = true;
    Dispose();
}

} // namespace Rampart::App::Analytics
