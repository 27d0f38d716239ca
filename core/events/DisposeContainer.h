#pragma once
// `DisposeContainer`: the handle of one subscription to the event bus. Invoking it
// removes that subscription, once; invoking it again, or a copy of it, does nothing.
// Copies name the same subscription (they are interchangeable), and a default-made
// handle names none. Keep it in the owner's `EventDisposal` (`AddTo`).
//
// A handle may outlive its subscription and the bus's stores never go away, so
// invoking a stale handle is always safe. Main thread only. Uses the handler lists.

#include "core/events/HandlerList.h"

#include <string_view>

namespace Tq::EventManager::Events::Dispose {
class EventDisposal;
}

namespace Tq::EventManager::Events::Dispose::Container {

class DisposeContainer {
public:
    DisposeContainer() = default;
    // Made by the bus for the subscription `token` in `list`.
    DisposeContainer(Handler::SubscriptionList& list, Handler::SubscriptionToken token)
        : _list(&list), _token(token) {}

    // Removes the subscription if it is still there, then forgets it.
    void Invoke();

    // True when the subscription was made under `key` (and this handle not invoked).
    bool StandsUnder(std::string_view key) const { return _list != nullptr && _list->Key() == key; }

    // Appends the handle to `disposal` and returns it, so that subscribing and keeping
    // the handle read as one expression: `EventManager::Add(...).AddTo(_disposal);`.
    DisposeContainer AddTo(EventDisposal& disposal) const;

private:
    Handler::SubscriptionList* _list = nullptr;
    Handler::SubscriptionToken _token = 0;
};

} // namespace Tq::EventManager::Events::Dispose::Container
