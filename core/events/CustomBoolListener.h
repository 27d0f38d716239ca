#pragma once
// `CustomBoolListener`: forwards the `bool` values published under its key.

#include "core/events/CustomEventListener.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Tq::EventManager::Listeners {

class CustomBoolListener final : public CustomEventListener<bool, Engine::UiEvent<bool>> {
public:
    std::string TypeName() const override { return "CustomBoolListener"; }
};

} // namespace Tq::EventManager::Listeners
