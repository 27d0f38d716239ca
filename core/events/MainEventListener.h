#pragma once
// `MainEventListener`: while enabled, runs its builder-wired `Callback` each time its
// game-flow key is published on the payload-less channel of the bus (a publication of
// the same key with a payload does not reach it). Every enable subscribes once and
// every disable removes that subscription, so it never holds two; the handler never
// outlives the component.

#include "core/events/EventDisposal.h"
#include "core/events/MainEnumEvent.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Tq::EventManager::Listeners {

class MainEventListener final : public Engine::Behaviour {
public:
    // Set in the builder.
    MainEnumEvent Event = MainEnumEvent::NextLevel;
    // Wired in the builder.
    Engine::UiEvent<> Callback;

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "MainEventListener"; }

private:
    Events::Dispose::EventDisposal _disposal;
};

} // namespace Tq::EventManager::Listeners
