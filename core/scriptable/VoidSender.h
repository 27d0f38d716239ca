/*
 * Binds the generic sender to the empty payload, so a wired Send raises the asset in Event.
 */
#pragma once
// `VoidSender`: raises a `VoidEvent`.

#include "core/scriptable/GameEventSender.h"
#include "core/scriptable/VoidEvent.h"

#include <string>

namespace Rampart::Core::Scriptable {

class VoidSender final : public GameEventSender<Void, VoidEvent> {
public:
    std::string TypeName() const override { return "VoidSender"; }
};

} // namespace Rampart::Core::Scriptable
