#pragma once
// `CustomIntListener`: forwards the `int` values published under its key.

#include "core/events/CustomEventListener.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Tq::EventManager::Listeners {

class CustomIntListener final : public CustomEventListener<int, Engine::UiEvent<int>> {
public:
    std::string TypeName() const override { return "CustomIntListener"; }
};

} // namespace Tq::EventManager::Listeners
