#pragma once
// `SetActiveAction`: switches one object on or off.

#include "core/triggers/ActionBase.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Triggers {

class SetActiveAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<Engine::SceneObject> SceneNode;
    bool Value = false;

    void Fire() override {
        if (Engine::SceneObject* node = SceneNode.Get()) {
            node->SetActive(Value);
            return;
        }
        LogSkipped("live SceneNode to switch");
    }

    std::string TypeName() const override { return "SetActiveAction"; }
};

} // namespace Rampart::Core::Triggers
