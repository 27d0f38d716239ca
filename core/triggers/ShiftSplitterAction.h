#pragma once
// `ShiftSplitterAction`: fires `ShiftAction` while a shift key is held, else
// `StandardAction`.

#include "core/triggers/ActionBase.h"
#include "engine/input/Input.h"

namespace Rampart::Core::Triggers {

class ShiftSplitterAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<ActionBase> ShiftAction;
    Engine::Ref<ActionBase> StandardAction;

    void Fire() override {
        if (Engine::Input::GetKey(Engine::KeyCode::LeftShift) ||
            Engine::Input::GetKey(Engine::KeyCode::RightShift)) {
            FireInner(ShiftAction, "ShiftAction to fire");
        } else {
            FireInner(StandardAction, "StandardAction to fire");
        }
    }

    std::string TypeName() const override { return "ShiftSplitterAction"; }
};

} // namespace Rampart::Core::Triggers
