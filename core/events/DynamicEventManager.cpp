/*
 * Subscribes and publishes on two separate channels, one for a single untyped value and one for an
 * array. Adding obtains the key's list and wraps the new token in a handle; publishing only looks
 * for an existing store and list, and ends quietly if either is absent.
 */
#include "core/events/DynamicEventManager.h"

namespace Tq::EventManager {

DisposeContainer DynamicEventManager::Add(std::string_view key,
                                          std::function<void(const DynamicValue&)> handler) {
    auto& list = Events::DynamicArgEvent::Get().GetList(key);
    return DisposeContainer(list, list.Add(std::move(handler)));
}

void DynamicEventManager::Invoke(std::string_view key, const DynamicValue& value) {
    if (auto* store = Events::DynamicArgEvent::Find()) {
        if (auto* list = store->FindList(key)) {
            list->Invoke(value);
        }
    }
}

DisposeContainer DynamicEventManager::Add(std::string_view key, std::function<void(DynamicValues)> handler) {
    auto& list = Events::DynamicArgsEvent::Get().GetList(key);
    return DisposeContainer(list, list.Add(std::move(handler)));
}

void DynamicEventManager::Invoke(std::string_view key, DynamicValues values) {
    if (auto* store = Events::DynamicArgsEvent::Find()) {
        if (auto* list = store->FindList(key)) {
            list->Invoke(values);
        }
    }
}

// Serves both channels, because the handle itself carries its list and only the key text is
// compared.
void DynamicEventManager::Remove(std::string_view key, const DisposeContainer& subscription) {
    if (!subscription.StandsUnder(key)) {
        return;
    }
    // The caller's handle stays as it is; a copy names the same subscription.
    DisposeContainer removal = subscription;
    // Clears only the copy's list pointer, so the caller's handle still answers StandsUnder with
    // true afterwards.
    removal.Invoke();
}

} // namespace Tq::EventManager
