#pragma once
// `CustomVoidListener`: hears its key on the bus's typed channel of `Void`. A
// publication on the payload-less channel (what `CustomVoidSender` makes) is another
// event and does not reach it.

#include "core/events/CustomEventListener.h"
#include "core/scriptable/OrinVoidEvent.h"
#include "core/scriptable/Void.h"

#include <string>

namespace Tq::EventManager::Listeners {

class CustomVoidListener final
    : public CustomEventListener<Rampart::Core::Scriptable::Void, Rampart::Core::Scriptable::OrinVoidEvent> {
public:
    std::string TypeName() const override { return "CustomVoidListener"; }
};

} // namespace Tq::EventManager::Listeners
