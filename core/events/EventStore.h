#pragma once
// The stores of the event bus: one per channel, each a map from key text to the
// handler list of that key.
//
// A store is made at its channel's first subscription (or first resolved key) and
// lives for the rest of the run, as do the lists in it (possibly empty): nothing is
// ever cleared, so a subscription's handle and a resolved `EventChannel` can point at
// their list for good. Before that there is no store, and publishing on the channel
// by key is a null test. The typed channel
// has one store per payload type, the exact type named at the call; the template makes
// that per-type slot, so a publication needs no look-up by type.
//
// Finding a key's list takes the key as a view and allocates nothing; making a list
// allocates its key and the list once. Main thread only. Uses the handler lists.

#include "core/events/EventArgument.h"
#include "core/events/HandlerList.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tq::EventManager::Events {

// Two channels are two unrelated events, even under the same key and with the same
// handler signature.
enum class Channel { Single, Generic, ObjectArgs, DynamicArg, DynamicArgs };

template <Channel C, class... Args>
class EventStore {
public:
    using List = Handler::HandlerList<Args...>;

    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // The channel's store, or null before its first subscription.
    static EventStore* Find() { return _store; }

    // The channel's store, made now if missing. It is never freed: handles and the
    // disposals of static owners may still reach it while the program exits.
    static EventStore& Get() {
        if (_store == nullptr) {
            _store = new EventStore();
        }
        return *_store;
    }

    // The key's list, or null when the key never had a subscriber on this channel.
    List* FindList(std::string_view key) const {
        auto found = _lists.find(key);
        return found == _lists.end() ? nullptr : found->second.get();
    }

    // The key's list, made empty if missing.
    List& GetList(std::string_view key) {
        if (List* list = FindList(key)) {
            return *list;
        }
        auto made = std::make_unique<List>(std::string(key));
        List& list = *made;
        // The map's key views the list's own copy of the text, which lives as long.
        _lists.emplace(list.Key(), std::move(made));
        return list;
    }

private:
    EventStore() = default;

    inline static EventStore* _store = nullptr;
    std::unordered_map<std::string_view, std::unique_ptr<List>> _lists;
};

// Handlers without arguments.
using SingleEvent = EventStore<Channel::Single>;
// Handlers of one payload type.
template <class T>
using GenericEvent = EventStore<Channel::Generic, const T&>;
// Handlers of an argument array.
using ObjectArgsEvent = EventStore<Channel::ObjectArgs, EventArguments>;

} // namespace Tq::EventManager::Events
