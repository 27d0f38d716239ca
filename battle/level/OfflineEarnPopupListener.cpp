/*
 * Decides at each level load whether to open the offline-earnings offer. The constructor
 * subscribes to the event, and the handler fetches the managers, asks Applies and then records the
 * try. That record is static, so a listener made by a later level in the same run no longer counts
 * as the first try.
 */
#include "battle/level/OfflineEarnPopupListener.h"

#include "app/config/MapSettings.h"
#include "app/session/LastSessionHandler.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "meta/map/MapProgressionManager.h"

#include <chrono>

namespace Corvane::Rampart::Core {

namespace {

using ::Rampart::App::Session::LastSessionHandler;
using ::Rampart::App::Session::SessionTime;

// Whole seconds from `since` to `now`; a clock set back counts as no time away.
std::int64_t SecondsSince(SessionTime since, Engine::UtcTime now) {
    // The cast drops fractions: 59.9 seconds away counts as 59 and misses a threshold of 60.
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
    return away > 0 ? away : 0;
}

} // namespace

OfflineEarnPopupListener::OfflineEarnPopupListener(ProgressionMap::MapProgressionManager& manager,
                                                   const ::Rampart::App::Config::MapSettings& settings,
                                                   IOfflineEarnOffer& offer)
    : _manager(manager), _settings(settings), _offer(offer) {
    // The callback captures this, so the subscription must end before the object does; the
    // destructor sees to it through Dispose.
    _subscription =
        Tq::EventManager::EventManager::Add(GameStatesEM::LevelLoaded, [this] { OnLevelLoaded(); });
}

bool OfflineEarnPopupListener::Applies(const ProgressionMap::MapProgressionManager& manager,
                                       const ::Rampart::App::Config::MapSettings& settings, int actualLevel,
                                       bool firstTry, Engine::UtcTime now) {
    if (actualLevel < settings.StartingLevelForGainStars || !manager.HasCollectedMoney()) {
        return false;
    }
    if (firstTry) {
        return SecondsSince(LastSessionHandler::LastSessionDate(), now) >= settings.InactiveTimeForShowReward;
    }
    return SecondsSince(manager.LastGeneratedCurrencyDate(), now) >=
           settings.NotEnterGlobalMapTimeForShowReward;
}

void OfflineEarnPopupListener::OnLevelLoaded() {
    const ProgressionMap::MapProgressionManager* manager = _manager.Get();
    Games::GameContext* context = Games::GameContext::Instance();
    Levels::LevelsManager* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    if (manager != nullptr && levels != nullptr &&
        Applies(*manager, _settings, levels->ActualLevel(), !_triedInRun, Engine::Clock::UtcNow())) {
        _offer.Open();
    }
    // Set even when the offer did not apply or a manager was null: the first load uses up the
    // first try whatever its outcome.
    _triedInRun = true;
}

void OfflineEarnPopupListener::Dispose() {
    _subscription.Invoke();
}

} // namespace Corvane::Rampart::Core
