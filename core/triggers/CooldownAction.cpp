#include "core/triggers/CooldownAction.h"

#include "engine/reactive/Timers.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Core::Triggers {

void CooldownAction::Fire() {
    if (IsInCooldown) {
        return;
    }
    // The cooldown starts before the inner action runs, so an inner action that fires
    // this one again is refused instead of recursing.
    IsInCooldown = true;
    _disposable.Clear();
    float seconds = std::isfinite(Delay) ? std::max(Delay, 0.0f) : 0.0f;
    Engine::Timers::Once(seconds, [this] { IsInCooldown = false; }, {.Owner = this}).AddTo(_disposable);
    FireInner(Action, "Action to fire");
}

void CooldownAction::ClearCooldown() {
    IsInCooldown = false;
    _disposable.Clear();
}

void CooldownAction::OnDestroy() {
    _disposable.Dispose();
}

} // namespace Rampart::Core::Triggers
