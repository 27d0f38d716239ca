#pragma once
// `CustomVoidSender`: publishes its builder-set key on the payload-less channel of the
// bus when `Send` is called. (Listeners of the `Void` payload channel do not hear it.)

#include "core/events/EventManager.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Tq::EventManager::Senders {

class CustomVoidSender final : public Engine::Behaviour {
public:
    // Set in the builder.
    std::string EventName;

    void Send() const { EventManager::Invoke(EventName); }

    std::string TypeName() const override { return "CustomVoidSender"; }
};

} // namespace Tq::EventManager::Senders
