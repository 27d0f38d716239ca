#include "core/events/EventDisposal.h"

namespace Tq::EventManager::Events::Dispose {

void EventDisposal::Dispose() {
    // Releasing a subscription frees its handler, whose captures may add to or dispose
    // this disposal again; so no iterator is held across an Invoke.
    while (!_disposeActions.empty()) {
        DisposeContainer container = _disposeActions.front();
        _disposeActions.erase(_disposeActions.begin());
        container.Invoke();
    }
}

} // namespace Tq::EventManager::Events::Dispose
