#pragma once
// `IntListener`: forwards the values of an `IntEvent` to its wired response.

#include "core/scriptable/GameEventListenerBase.h"
#include "core/scriptable/IntEvent.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Rampart::Core::Scriptable {

class IntListener final : public GameEventListenerBase<int, IntEvent, Engine::UiEvent<int>> {
public:
    std::string TypeName() const override { return "IntListener"; }
};

} // namespace Rampart::Core::Scriptable
