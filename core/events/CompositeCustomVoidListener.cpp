/*
 * Subscribes one handler per record on enable and drops them together on disable.
 */
#include "core/events/CompositeCustomVoidListener.h"

#include "core/events/EventManager.h"

namespace Tq::EventManager::Listeners {

void CompositeCustomVoidListener::OnEnable() {
    for (std::size_t i = 0; i < Events.size(); ++i) {
        // Captures the position instead of a reference, so Raise can check it against the current
        // record count.
        EventManager::Add(Events[i].EventName, [this, i] { Raise(i); }).AddTo(_dispose);
    }
}

void CompositeCustomVoidListener::OnDisable() {
    _dispose.Dispose();
}

void CompositeCustomVoidListener::Raise(std::size_t index) {
    if (index >= Events.size()) {
        return;
    }
    Events[index].Callback.Invoke();
}

} // namespace Tq::EventManager::Listeners
