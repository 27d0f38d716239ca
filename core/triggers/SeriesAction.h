#pragma once
// `SeriesAction`: fires every one of its actions in order; a missing one is logged and
// the rest still fire.

#include "core/triggers/ActionBase.h"

#include <vector>

namespace Rampart::Core::Triggers {

class SeriesAction : public ActionBase {
public:
    // Set in the builder.
    std::vector<Engine::Ref<ActionBase>> Actions;

    void Fire() override {
        // By index: an action may append to the list while it fires.
        for (size_t i = 0; i < Actions.size(); ++i) {
            Engine::Ref<ActionBase> action = Actions[i];
            FireInner(action, "action at one index of Actions");
        }
    }

    std::string TypeName() const override { return "SeriesAction"; }
};

} // namespace Rampart::Core::Triggers
