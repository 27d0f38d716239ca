#pragma once
// `DestroySceneNodesAction`: destroys each of its objects at the end of the frame;
// those already gone are passed over.

#include "core/triggers/ActionBase.h"
#include "engine/objects/SceneObject.h"

#include <vector>

namespace Rampart::Core::Triggers {

class DestroySceneNodesAction : public ActionBase {
public:
    // Set in the builder.
    std::vector<Engine::Ref<Engine::SceneObject>> SceneNodes;

    void Fire() override {
        for (const Engine::Ref<Engine::SceneObject>& node : SceneNodes) {
            if (Engine::SceneObject* object = node.Get()) {
                Engine::Object::Destroy(*object);
            }
        }
    }

    std::string TypeName() const override { return "DestroySceneNodesAction"; }
};

} // namespace Rampart::Core::Triggers
