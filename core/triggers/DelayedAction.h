#pragma once
// `DelayedAction`: fires its inner action `Delay` seconds of scaled game time after each
// Fire; every Fire starts its own timer, and destroying the action ends them all.

#include "core/triggers/ActionBase.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Rampart::Core::Triggers {

class DelayedAction : public ActionBase {
public:
    // Set in the builder.
    float Delay = 1.0f; // seconds
    Engine::Ref<ActionBase> Action;

    void Fire() override;

    void OnDestroy() override;
    std::string TypeName() const override { return "DelayedAction"; }

    // Timers started and not yet run out.
    int PendingCount() const { return _disposable.Count(); }

private:
    Engine::CompositeDisposable _disposable;
};

} // namespace Rampart::Core::Triggers
