#pragma once
// `EnableEventInvoker`: raises its wired event each time its object is switched on
// (pooled effects and popups start their wiring from it).

#include "engine/objects/Behaviour.h"
#include "engine/ui/UiEvent.h"

#include <string>

namespace Corvane::Rampart::Misc {

class EnableEventInvoker : public Engine::Behaviour {
public:
    // Wired in the editor.
    Engine::UiEvent<> OnEnableEvent;

    void OnEnable() override { OnEnableEvent.Invoke(); }

    std::string TypeName() const override { return "EnableEventInvoker"; }
};

} // namespace Corvane::Rampart::Misc
