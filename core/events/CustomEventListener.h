#pragma once
// `CustomEventListener<T, UE>`: while enabled, forwards every value published under its
// builder-set key on the bus's typed channel of `T` to its builder-wired `Callback`
// (`UE`, an engine event with one `T` argument). Subscribed exactly while enabled; a
// listener with no wired targets still subscribes and calls nothing.

#include "core/events/EventDisposal.h"
#include "core/events/EventManager.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Tq::EventManager::Listeners {

template <class T, class UE>
class CustomEventListener : public Engine::Behaviour {
public:
    // Set in the builder.
    std::string EventName;
    // Wired in the builder.
    UE Callback;

    void OnEnable() override {
        EventManager::Add<T>(EventName, [this](const T& value) { Callback.Invoke(value); }).AddTo(_dispose);
    }
    void OnDisable() override { _dispose.Dispose(); }

protected:
    CustomEventListener() = default;

private:
    Events::Dispose::EventDisposal _dispose;
};

} // namespace Tq::EventManager::Listeners
