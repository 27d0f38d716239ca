#pragma once
// `CustomBoolSender`: publishes its builder-set key on the `bool` channel of the bus
// with the given flag, or with `DefaultFlag` when none is given.

#include "core/events/EventManager.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Tq::EventManager::Senders {

class CustomBoolSender final : public Engine::Behaviour {
public:
    static constexpr bool DefaultFlag = true;

    // Set in the builder.
    std::string EventName;

    void Send(bool flag) const { EventManager::Invoke<bool>(EventName, flag); }
    void Send() const { Send(DefaultFlag); }

    std::string TypeName() const override { return "CustomBoolSender"; }
};

} // namespace Tq::EventManager::Senders
