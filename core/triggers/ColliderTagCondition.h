#pragma once
// `ColliderTagCondition`: met when the collider's object carries `TargetTag`.

#include "core/triggers/PhysicalCondition.h"
#include "engine/physics/Collider.h"

#include <string>

namespace Rampart::Core::Triggers {

class ColliderTagCondition : public PhysicalCondition {
public:
    std::string TargetTag;

    bool IsMet(Engine::Collider& collider) override {
        return collider.GetSceneObject().CompareTag(TargetTag);
    }
};

} // namespace Rampart::Core::Triggers
