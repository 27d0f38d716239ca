/*
 * The subscribed handler captures the component's raw `this`, so `_disposal` must drop it before
 * the component dies.
 */
#include "core/events/MainEventListener.h"

#include "core/events/EventManager.h"

namespace Tq::EventManager::Listeners {

void MainEventListener::OnEnable() {
    EventManager::Add(Event, [this] { Callback.Invoke(); }).AddTo(_disposal);
}

void MainEventListener::OnDisable() {
    _disposal.Dispose();
}

} // namespace Tq::EventManager::Listeners
