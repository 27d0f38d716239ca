#pragma once
// `VoidListener`: forwards the raises of a `VoidEvent` to its wired response.

#include "core/scriptable/GameEventListenerBase.h"
#include "core/scriptable/OrinVoidEvent.h"
#include "core/scriptable/VoidEvent.h"

#include <string>

namespace Rampart::Core::Scriptable {

class VoidListener final : public GameEventListenerBase<Void, VoidEvent, OrinVoidEvent> {
public:
    std::string TypeName() const override { return "VoidListener"; }
};

} // namespace Rampart::Core::Scriptable
