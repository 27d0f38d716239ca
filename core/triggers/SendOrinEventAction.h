#pragma once
// `SendOrinEventAction`: invokes its builder-wired event.

#include "core/triggers/ActionBase.h"
#include "engine/ui/UiEvent.h"

namespace Rampart::Core::Triggers {

class SendOrinEventAction : public ActionBase {
public:
    // Wired in the builder.
    Engine::UiEvent<> OnFire;

    void Fire() override { OnFire.Invoke(); }

    std::string TypeName() const override { return "SendOrinEventAction"; }
};

} // namespace Rampart::Core::Triggers
