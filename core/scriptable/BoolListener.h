#pragma once
// `BoolListener`: forwards the values of a `BoolEvent` to its wired response.

#include "core/scriptable/BoolEvent.h"
#include "core/scriptable/GameEventListenerBase.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Rampart::Core::Scriptable {

class BoolListener final : public GameEventListenerBase<bool, BoolEvent, Engine::UiEvent<bool>> {
public:
    std::string TypeName() const override { return "BoolListener"; }
};

} // namespace Rampart::Core::Scriptable
