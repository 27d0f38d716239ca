#pragma once
// `OnceAction`: fires its inner action on the first Fire only.

#include "core/triggers/ActionBase.h"

namespace Rampart::Core::Triggers {

class OnceAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<ActionBase> Action;
    bool IsUsed = false;

    void Fire() override {
        if (IsUsed) {
            return;
        }
        IsUsed = true;
        FireInner(Action, "Action to fire");
    }

    std::string TypeName() const override { return "OnceAction"; }
};

} // namespace Rampart::Core::Triggers
