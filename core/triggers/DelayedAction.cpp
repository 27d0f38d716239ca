#include "core/triggers/DelayedAction.h"

#include "engine/reactive/Timers.h"

#include <algorithm>
#include <cmath>

namespace Rampart::Core::Triggers {

void DelayedAction::Fire() {
    float seconds = std::isfinite(Delay) ? std::max(Delay, 0.0f) : 0.0f;
    // The inner action is looked up when the time is up: it may be wired or gone by then.
    Engine::Timers::Once(seconds, [this] { FireInner(Action, "Action to fire"); }, {.Owner = this})
        .AddTo(_disposable);
}

void DelayedAction::OnDestroy() {
    _disposable.Dispose();
}

} // namespace Rampart::Core::Triggers
