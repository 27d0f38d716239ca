#include "core/events/DisposeContainer.h"

#include "core/events/EventDisposal.h"

namespace Tq::EventManager::Events::Dispose::Container {

void DisposeContainer::Invoke() {
    // Forgotten first: removing the entry frees its handler, whose captures may hold and
    // invoke this very handle while they are destroyed.
    Handler::SubscriptionList* list = _list;
    _list = nullptr;
    if (list != nullptr) {
        list->Remove(_token);
    }
}

DisposeContainer DisposeContainer::AddTo(EventDisposal& disposal) const {
    return EventDisposalExtension::AddTo(*this, disposal);
}

} // namespace Tq::EventManager::Events::Dispose::Container
