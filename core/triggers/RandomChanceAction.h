#pragma once
// `RandomChanceAction`: fires its inner action with a chance of `PercentageChance` in
// 100 (0 never, 100 and more always), drawn from the engine's random source.

#include "core/triggers/ActionBase.h"
#include "engine/time/Random.h"

namespace Rampart::Core::Triggers {

class RandomChanceAction : public ActionBase {
public:
    // Set in the builder.
    int PercentageChance = 0;
    Engine::Ref<ActionBase> Action;

    void Fire() override {
        if (Engine::Random::Range(0, 100) < PercentageChance) {
            FireInner(Action, "Action to fire");
        }
    }

    std::string TypeName() const override { return "RandomChanceAction"; }
};

} // namespace Rampart::Core::Triggers
