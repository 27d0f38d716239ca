/*
 * Measures the target's climb along y only, from the height it had at construction; GetDistance
 * does the subtraction, and Update stores the clamped result and the share derived from it.
 */
#include "core/timers/DistanceCalculator.h"

#include "engine/math/Mathf.h"

namespace Rampart::Core::Timers {

using Engine::Mathf;

DistanceCalculator::DistanceCalculator(Engine::Transform& target, float fullDistance)
    : _target(target), _fullDistance(fullDistance), _initialPoint(target.Position().y) {}

float DistanceCalculator::GetDistance() const {
    const Engine::Transform* target = _target.Get();
    return target ? _initialPoint + _fullDistance - target->Position().y : _currentDistance;
}

void DistanceCalculator::Update() {
    if (!_target) {
        return;
    }
    _currentDistance = Mathf::Clamp(GetDistance(), 0.0f, _fullDistance);
    // With a start y of 2, a full distance of 10 and y now 5, 7 remain and (7 - 10) / -10 gives
    // 0.3; the zero test avoids dividing by 0.
    _progressValue = _fullDistance == 0.0f
                         ? 0.0f
                         : Mathf::Clamp01((_currentDistance - _fullDistance) / (0.0f - _fullDistance));
}

} // namespace Rampart::Core::Timers
