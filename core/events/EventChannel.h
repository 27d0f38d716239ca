#pragma once
// `EventChannel`: one key on one channel of the event bus, resolved once, for a
// publisher that publishes the same key again and again. Publishing through it walks
// the key's handler list exactly as publishing by key does (the rules of
// HandlerList.h), without finding the list again: no map look-up, no key text.
//
// Resolving makes the key's list if it has none yet, so handlers subscribed later are
// heard; lists live for the run, so a channel stays valid for good and may be kept in
// a static. A default-made channel names no list and publishes nothing. Main thread
// only. Uses the handler lists.

#include "core/events/HandlerList.h"

namespace Tq::EventManager::Events {

template <class... Args>
class EventChannel {
public:
    EventChannel() = default;
    // Made by the bus for the key's list.
    explicit EventChannel(Handler::HandlerList<Args...>& list) : _list(&list) {}

    // Calls the key's handlers with `args`. Allocates nothing.
    void Invoke(Args... args) const {
        if (_list != nullptr) {
            _list->Invoke(args...);
        }
    }

private:
    Handler::HandlerList<Args...>* _list = nullptr;
};

} // namespace Tq::EventManager::Events
