#pragma once
// `MainEventSender`: publishes its builder-set game-flow key on the payload-less
// channel of the bus when something wired in the builder (a button, an animation
// event) calls `Send`. It has no state; a key nobody listens to goes nowhere.

#include "core/events/EventManager.h"
#include "core/events/MainEnumEvent.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Tq::EventManager::Senders {

class MainEventSender final : public Engine::Behaviour {
public:
    // Set in the builder.
    MainEnumEvent Event = MainEnumEvent::NextLevel;

    void Send() const { EventManager::Invoke(Event); }

    std::string TypeName() const override { return "MainEventSender"; }
};

} // namespace Tq::EventManager::Senders
