#include "core/timers/CallbackTimer.h"

namespace Rampart::Core::Timers {

void CallbackTimer::Update(float value) {
    if (!_isStarted) {
        return;
    }
    _elapsedTime += value;
    if (_elapsedTime < _interval) {
        return;
    }
    // Restarted before the call: a callback that throws would otherwise leave the
    // interval reached and fire again on every update.
    _elapsedTime = 0.0f;
    if (_callback) {
        _callback();
    }
}

} // namespace Rampart::Core::Timers
