#pragma once
// `RandomSampleAction`: fires one of its actions, chosen uniformly at random.

#include "core/triggers/ActionBase.h"
#include "engine/time/Random.h"

#include <vector>

namespace Rampart::Core::Triggers {

class RandomSampleAction : public ActionBase {
public:
    // Set in the builder.
    std::vector<Engine::Ref<ActionBase>> Actions;

    // An empty list is logged and nothing fires.
    void Fire() override { RandomChoiceAction(); }

    void RandomChoiceAction() {
        if (Actions.empty()) {
            LogSkipped("Actions to choose from");
            return;
        }
        int index = Engine::Random::Range(0, static_cast<int>(Actions.size()));
        FireInner(Actions[static_cast<size_t>(index)], "action at the chosen index");
    }

    std::string TypeName() const override { return "RandomSampleAction"; }
};

} // namespace Rampart::Core::Triggers
