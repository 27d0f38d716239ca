#pragma once
// `GameEventListenerBase<T, E, UER>`: a component that hears the event asset in its
// `GameEvent` field (an `E`, payload `T`) while it is enabled and forwards each raised
// value to its builder-wired `OrinEventResponse` (a `UER`, one `T` argument).
//
// Registered exactly while enabled and given an asset. It unregisters from the asset it
// registered on, even if the builder has since put another asset into `GameEvent`, and
// also when destroyed without being disabled, so an asset never keeps the address of a
// listener that is gone. Holding the asset shares its ownership, so that is always
// possible. Without an asset it never registers; without wired targets it registers and
// does nothing when raised.

#include "core/scriptable/GameEventBase.h"
#include "core/scriptable/IGameEventListener.h"
#include "engine/objects/Behaviour.h"

#include <memory>
#include <type_traits>

namespace Rampart::Core::Scriptable {

template <class T, class E, class UER>
class GameEventListenerBase : public Engine::Behaviour, public IGameEventListener<T> {
    static_assert(std::is_base_of_v<GameEventBase<T>, E>, "E must be an event asset of payload T");

public:
    // Set in the builder.
    std::shared_ptr<E> GameEvent;
    // Wired in the builder.
    UER OrinEventResponse;

    ~GameEventListenerBase() override { Unregister(); }

    void OnEnable() override {
        if (GameEvent == nullptr) {
            return;
        }
        Unregister();
        GameEvent->RegisterListener(*this);
        _registeredOn = GameEvent;
    }

    void OnDisable() override { Unregister(); }

    void OnEventInvoked(T item) override { OrinEventResponse.Invoke(item); }

    // The asset this listener is registered on now, or null.
    const std::shared_ptr<GameEventBase<T>>& RegisteredOn() const { return _registeredOn; }

private:
    void Unregister() {
        if (_registeredOn == nullptr) {
            return;
        }
        // Moved out first: unregistering may end the asset's last other owner.
        std::shared_ptr<GameEventBase<T>> asset = std::move(_registeredOn);
        _registeredOn = nullptr;
        asset->UnregisterListener(*this);
    }

    std::shared_ptr<GameEventBase<T>> _registeredOn;
};

} // namespace Rampart::Core::Scriptable
