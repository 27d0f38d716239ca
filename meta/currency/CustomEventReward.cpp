/*
 * Each TakeReward call invokes the event again, since the reward keeps no taken state.
 */
#include "meta/currency/CustomEventReward.h"

#include "core/events/EventManager.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

void CustomEventReward::TakeReward() {
    ::Tq::EventManager::EventManager::Invoke(_eventName);
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
