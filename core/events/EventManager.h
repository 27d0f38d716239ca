#pragma once
// The event bus: the program-wide publish and subscribe channel for game flow (level
// won or lost, next level, restart, pause, game states, popup requests, analytics keys,
// events named in scenes). A publisher and its subscribers share only a key and, on
// the typed channel, a payload type.
//
// Keys are texts, compared exactly. An enumeration key is its member's declared name
// (EventKey.h; the key enumerations are MainEnumEvent.h, GameStatesEM.h, PopupsEnum.h,
// GenerateEnumEM.h, CameraEM.h, MainEvents.h), so `MainEnumEvent::Clear`,
// `MainEvents::Clear` and "Clear" are one key. Three channels, each its own set of
// events even under the same key: payload-less, typed (one store per payload type,
// the exact type named at the call: a handler added for a base type never hears a
// derived type published as itself), and argument arrays (EventArgument.h).
//
// Publishing calls the key's handlers at once, in subscription order, by the walk
// rules of HandlerList.h: handlers may subscribe, unsubscribe and publish from inside
// a handler, with the effects written there; an exception from a handler stops the
// publication and reaches the publisher. Publishing a key nobody subscribed does
// nothing. Publishing allocates nothing; subscribing allocates its entry (and the
// key's list, the first time).
//
// Publishing by key finds the key's list each time. A publisher that publishes one key
// often resolves it once to an `EventChannel` (EventChannel.h) and publishes through
// that: the same list, the same walk, without the look-up.
//
// Every subscription returns a `DisposeContainer` that removes exactly it; owners keep
// them in an `EventDisposal` and dispose it when disabled or destroyed (the bus does
// not watch the lifetime of what its handlers capture). There is no reset: the stores
// live for the whole run.
//
// This folder owns the bus, its stores, handles and key enumerations. It uses the
// standard library and the engine's object references. Main thread only.

#include "core/events/DisposeContainer.h"
#include "core/events/EventArgument.h"
#include "core/events/EventChannel.h"
#include "core/events/EventDisposal.h"
#include "core/events/EventKey.h"
#include "core/events/EventStore.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Tq::EventManager {

using Events::EventArgument;
using Events::EventArguments;
using Events::EventChannel;
using Events::Dispose::EventDisposal;
using Events::Dispose::EventDisposalExtension;
using Events::Dispose::Container::DisposeContainer;

class EventManager {
public:
    EventManager() = delete;

    // Payload-less channel. An empty handler is kept and skipped when published.
    [[nodiscard]] static DisposeContainer Add(std::string_view key, std::function<void()> handler);
    static void Invoke(std::string_view key);

    // Typed channel of payload type T, named at the call: `Add<CompositeCurrencyData>`.
    template <class T>
    [[nodiscard]] static DisposeContainer Add(std::string_view key,
                                              std::type_identity_t<std::function<void(const T&)>> handler) {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "name the payload type without const or &");
        auto& list = Events::GenericEvent<T>::Get().GetList(key);
        return DisposeContainer(list, list.Add(std::move(handler)));
    }
    // Every handler gets the same `value`.
    template <class T>
    static void Invoke(std::string_view key, const std::type_identity_t<T>& value) {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "name the payload type without const or &");
        if (auto* store = Events::GenericEvent<T>::Find()) {
            if (auto* list = store->FindList(key)) {
                list->Invoke(value);
            }
        }
    }

    // Argument-array channel: every handler gets the same array.
    [[nodiscard]] static DisposeContainer Add(std::string_view key,
                                              std::function<void(EventArguments)> handler);
    static void Invoke(std::string_view key, EventArguments arguments);

    // Removes `subscription` when it was made under `key` (on whichever channel it was
    // made); nothing otherwise. The same as invoking the handle, guarded by the key.
    static void Remove(std::string_view key, const DisposeContainer& subscription);

    // The key resolved once on one channel: `Resolve(key)` payload-less, `Resolve<T>(key)`
    // typed, `ResolveArguments(key)` argument arrays. Makes the key's list if missing
    // (allocating then, never when publishing); valid for the run.
    [[nodiscard]] static EventChannel<> Resolve(std::string_view key);
    template <class T>
    [[nodiscard]] static EventChannel<const T&> Resolve(std::string_view key) {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "name the payload type without const or &");
        return EventChannel<const T&>(Events::GenericEvent<T>::Get().GetList(key));
    }
    [[nodiscard]] static EventChannel<EventArguments> ResolveArguments(std::string_view key);

    // The same operations with an enumeration member as the key.
    template <KeyEnumeration E>
    [[nodiscard]] static DisposeContainer Add(E key, std::function<void()> handler) {
        return Add(KeyText(key).View(), std::move(handler));
    }
    template <KeyEnumeration E>
    static void Invoke(E key) {
        Invoke(KeyText(key).View());
    }
    template <class T, KeyEnumeration E>
    [[nodiscard]] static DisposeContainer Add(E key,
                                              std::type_identity_t<std::function<void(const T&)>> handler) {
        return Add<T>(KeyText(key).View(), std::move(handler));
    }
    template <class T, KeyEnumeration E>
    static void Invoke(E key, const std::type_identity_t<T>& value) {
        Invoke<T>(KeyText(key).View(), value);
    }
    template <KeyEnumeration E>
    [[nodiscard]] static DisposeContainer Add(E key, std::function<void(EventArguments)> handler) {
        return Add(KeyText(key).View(), std::move(handler));
    }
    template <KeyEnumeration E>
    static void Invoke(E key, EventArguments arguments) {
        Invoke(KeyText(key).View(), arguments);
    }
    template <KeyEnumeration E>
    static void Remove(E key, const DisposeContainer& subscription) {
        Remove(KeyText(key).View(), subscription);
    }
    template <KeyEnumeration E>
    [[nodiscard]] static EventChannel<> Resolve(E key) {
        return Resolve(KeyText(key).View());
    }
    template <class T, KeyEnumeration E>
    [[nodiscard]] static EventChannel<const T&> Resolve(E key) {
        return Resolve<T>(KeyText(key).View());
    }
    template <KeyEnumeration E>
    [[nodiscard]] static EventChannel<EventArguments> ResolveArguments(E key) {
        return ResolveArguments(KeyText(key).View());
    }
};

} // namespace Tq::EventManager
