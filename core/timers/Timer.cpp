/*
 * Steps the countdown and changes its length.
 */
#include "core/timers/Timer.h"

namespace Rampart::Core::Timers {

void Timer::Update(float deltaTime) {
    // From 0.1, a step of 0.25 leaves -0.15, where it then stays.
    if (_currentTime > 0.0f) {
        _currentTime -= deltaTime;
    }
}

void Timer::ChangeInitTime(float newInitTime) {
    _initTime = newInitTime;
    _currentTime = newInitTime;
}

} // namespace Rampart::Core::Timers
