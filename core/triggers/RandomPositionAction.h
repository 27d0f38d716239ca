#pragma once
// `RandomPositionAction`: moves its target to a random local position inside the box
// between `PositionMin` and `PositionMax`. With no target at start, it moves its own
// object.

#include "core/triggers/ActionBase.h"
#include "engine/math/Vector3.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Core::Triggers {

class RandomPositionAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Vector3 PositionMin{0.0f, 0.0f, 0.0f};
    Engine::Vector3 PositionMax{1.0f, 1.0f, 1.0f};

    void Start() override;
    void Fire() override;

    std::string TypeName() const override { return "RandomPositionAction"; }
};

} // namespace Rampart::Core::Triggers
