#pragma once
// `KineTrigger`: the base of the triggers. Each kind decides when; `FireAction` fires
// the action set in `Action`, and does nothing when it is missing or dead (a trigger
// may be wired without one).

#include "core/triggers/ActionBase.h"

namespace Rampart::Core::Triggers {

class KineTrigger : public Engine::Behaviour {
public:
    // Set in the builder; may be empty.
    Engine::Ref<ActionBase> Action;

    void FireAction() {
        if (ActionBase* action = Action.Get()) {
            action->Fire();
        }
    }

protected:
    KineTrigger() = default;
};

// Fires once, when it starts.
class StartKineTrigger : public KineTrigger {
public:
    void Start() override { FireAction(); }
    std::string TypeName() const override { return "StartKineTrigger"; }
};

// Fires every frame.
class UpdateKineTrigger : public KineTrigger {
public:
    void Update() override { FireAction(); }
    std::string TypeName() const override { return "UpdateKineTrigger"; }
};

} // namespace Rampart::Core::Triggers
