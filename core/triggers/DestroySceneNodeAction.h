#pragma once
// `DestroySceneNodeAction`: destroys one object at the end of the frame.

#include "core/triggers/ActionBase.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Triggers {

class DestroySceneNodeAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<Engine::SceneObject> SceneNode;

    // A node already gone is logged and skipped.
    void Fire() override {
        if (Engine::SceneObject* node = SceneNode.Get()) {
            Engine::Object::Destroy(*node);
            return;
        }
        LogSkipped("live SceneNode to destroy");
    }

    std::string TypeName() const override { return "DestroySceneNodeAction"; }
};

} // namespace Rampart::Core::Triggers
