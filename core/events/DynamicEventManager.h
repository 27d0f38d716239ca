#pragma once
// `DynamicEventManager`: the second facade of the event bus, with two channels whose
// handlers take untyped values: one `DynamicValue`, or an array of them
// (`DynamicValues`). The user-interface event layer builds its keys from a class name
// and a key of its own and publishes through it.
//
// Keys, handler lists, walk rules and handles are those of `EventManager`: a key is a
// text (an enumeration member is its declared name), handlers run in subscription
// order by the walk of HandlerList.h, an exception from a handler ends the publication
// and reaches the publisher, and every subscription returns a `DisposeContainer`. The
// two channels are apart from each other and from the bus's own channels, even under
// the same key. A publication passes the caller's value (or array) itself to every
// handler; publishing before any subscription, or under a key nobody subscribed, does
// nothing. Publishing allocates nothing. Main thread only.

#include "core/events/DisposeContainer.h"
#include "core/events/DynamicValue.h"
#include "core/events/EventKey.h"
#include "core/events/EventStore.h"

#include <functional>
#include <string_view>
#include <utility>

namespace Tq::EventManager {

namespace Events {
// The two stores. Their handler signatures keep them apart from the bus's own
// argument-array store under the same channel tag.
using DynamicArgEvent = EventStore<Channel::DynamicArg, const DynamicValue&>;
using DynamicArgsEvent = EventStore<Channel::DynamicArgs, DynamicValues>;
} // namespace Events

using Events::Dispose::Container::DisposeContainer;

class DynamicEventManager {
public:
    DynamicEventManager() = delete;

    // One-value channel. An empty handler is kept and skipped when published.
    [[nodiscard]] static DisposeContainer Add(std::string_view key,
                                              std::function<void(const DynamicValue&)> handler);
    static void Invoke(std::string_view key, const DynamicValue& value);

    // Value-array channel: every handler gets the same array.
    [[nodiscard]] static DisposeContainer Add(std::string_view key,
                                              std::function<void(DynamicValues)> handler);
    static void Invoke(std::string_view key, DynamicValues values);

    // Removes `subscription` when it was made under `key` (on either channel); nothing
    // otherwise.
    static void Remove(std::string_view key, const DisposeContainer& subscription);

    // The same operations with an enumeration member as the key.
    template <KeyEnumeration E>
    [[nodiscard]] static DisposeContainer Add(E key, std::function<void(const DynamicValue&)> handler) {
        return Add(KeyText(key).View(), std::move(handler));
    }
    template <KeyEnumeration E>
    static void Invoke(E key, const DynamicValue& value) {
        Invoke(KeyText(key).View(), value);
    }
    template <KeyEnumeration E>
    [[nodiscard]] static DisposeContainer Add(E key, std::function<void(DynamicValues)> handler) {
        return Add(KeyText(key).View(), std::move(handler));
    }
    template <KeyEnumeration E>
    static void Invoke(E key, DynamicValues values) {
        Invoke(KeyText(key).View(), values);
    }
    template <KeyEnumeration E>
    static void Remove(E key, const DisposeContainer& subscription) {
        Remove(KeyText(key).View(), subscription);
    }
};

} // namespace Tq::EventManager
