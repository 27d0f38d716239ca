#pragma once
// `TriggerGroup`: fires the actions of several triggers at once, in list order.

#include "core/triggers/KineTrigger.h"

#include <vector>

namespace Rampart::Core::Triggers {

class TriggerGroup : public Engine::Behaviour {
public:
    // Set in the builder; dead entries are passed over.
    std::vector<Engine::Ref<KineTrigger>> Triggers;

    void FireAll() {
        for (size_t i = 0; i < Triggers.size(); ++i) {
            if (KineTrigger* trigger = Triggers[i].Get()) {
                trigger->FireAction();
            }
        }
    }

    // What the editor's reset does: every trigger on this object and its children.
    void CollectTriggers() {
        std::vector<KineTrigger*> found;
        GetSceneObject().GetComponentsInChildren(found, true);
        Triggers.assign(found.begin(), found.end());
    }

    std::string TypeName() const override { return "TriggerGroup"; }
};

} // namespace Rampart::Core::Triggers
