#pragma once
// `CooldownAction`: fires its inner action, then refuses to fire again for `Delay`
// seconds of scaled game time. The pending timer is owned by the action: it ends when
// the action is destroyed and when the cooldown is cleared by hand, so an old timer can
// never cut short the cooldown of a later fire.

#include "core/triggers/ActionBase.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Rampart::Core::Triggers {

class CooldownAction : public ActionBase {
public:
    // Set in the builder.
    Engine::Ref<ActionBase> Action;
    float Delay = 0.0f; // seconds
    bool IsInCooldown = false;

    // Nothing while in cooldown; else enters the cooldown, then fires Action.
    void Fire() override;
    // Ends the cooldown now and drops its pending timer.
    void ClearCooldown();

    void OnDestroy() override;
    std::string TypeName() const override { return "CooldownAction"; }

private:
    Engine::CompositeDisposable _disposable;
};

} // namespace Rampart::Core::Triggers
