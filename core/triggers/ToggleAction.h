#pragma once
// `ToggleAction`: alternates between two inner actions, the enabled one first.

#include "core/triggers/ActionBase.h"

namespace Rampart::Core::Triggers {

class ToggleAction : public ActionBase {
public:
    // Set in the builder.
    bool IsToggled = false;
    Engine::Ref<ActionBase> EnabledAction;
    Engine::Ref<ActionBase> DisabledAction;

    void Fire() override {
        bool wasToggled = IsToggled;
        IsToggled = !IsToggled;
        if (wasToggled) {
            FireInner(DisabledAction, "DisabledAction to fire");
        } else {
            FireInner(EnabledAction, "EnabledAction to fire");
        }
    }

    std::string TypeName() const override { return "ToggleAction"; }
};

} // namespace Rampart::Core::Triggers
