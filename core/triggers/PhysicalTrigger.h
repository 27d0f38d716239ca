#pragma once
// `PhysicalTrigger`: the base of the triggers that react to colliders. `Process` runs
// the conditions in order and fires the action when all hold (or there are none). An
// empty condition slot is passed over.

#include "core/triggers/KineTrigger.h"
#include "core/triggers/PhysicalCondition.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Rampart::Core::Triggers {

class PhysicalTrigger : public KineTrigger {
public:
    // Set in the builder.
    std::vector<PhysicalConditionPtr> Conditions;

    void Process(Engine::Collider& collider) {
        for (const PhysicalConditionPtr& condition : Conditions) {
            if (condition && !condition->IsMet(collider)) {
                return;
            }
        }
        FireAction();
    }

    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    PhysicalTrigger() = default;
};

} // namespace Rampart::Core::Triggers
