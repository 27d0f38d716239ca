/*
 * Connects text keys to the handler lists of the payload-less and argument-array channels.
 * Subscribing and resolving create a missing store or list, while publishing only looks them up
 * and stops at the first null. Removal works through the handle, with the key as a guard.
 */
#include "core/events/EventManager.h"

namespace Tq::EventManager {

DisposeContainer EventManager::Add(std::string_view key, std::function<void()> handler) {
    auto& list = Events::SingleEvent::Get().GetList(key);
    // The token ties the handle to this one entry, so adding the same handler twice gives two
    // separate subscriptions.
    return DisposeContainer(list, list.Add(std::move(handler)));
}

void EventManager::Invoke(std::string_view key) {
    if (auto* store = Events::SingleEvent::Find()) {
        if (auto* list = store->FindList(key)) {
            list->Invoke();
        }
    }
}

DisposeContainer EventManager::Add(std::string_view key, std::function<void(EventArguments)> handler) {
    auto& list = Events::ObjectArgsEvent::Get().GetList(key);
    return DisposeContainer(list, list.Add(std::move(handler)));
}

void EventManager::Invoke(std::string_view key, EventArguments arguments) {
    if (auto* store = Events::ObjectArgsEvent::Find()) {
        if (auto* list = store->FindList(key)) {
            list->Invoke(arguments);
        }
    }
}

// Uses Get and GetList rather than the Find pair, because the channel keeps a pointer that must
// name a real list.
EventChannel<> EventManager::Resolve(std::string_view key) {
    return EventChannel<>(Events::SingleEvent::Get().GetList(key));
}

EventChannel<EventArguments> EventManager::ResolveArguments(std::string_view key) {
    return EventChannel<EventArguments>(Events::ObjectArgsEvent::Get().GetList(key));
}

void EventManager::Remove(std::string_view key, const DisposeContainer& subscription) {
    if (!subscription.StandsUnder(key)) {
        return;
    }
    // The caller's handle stays as it is; a copy names the same subscription.
    DisposeContainer removal = subscription;
    removal.Invoke();
}

} // namespace Tq::EventManager
