#pragma once
// `DistanceCalculator`: how far a target has risen toward a height `fullDistance`
// above where it stood when the calculator was made. The owner calls Update.

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Rampart::Core::Timers {

class DistanceCalculator {
public:
    DistanceCalculator(Engine::Transform& target, float fullDistance);

    // Reads the target's height: CurrentDistance becomes the rise still to go, clamped
    // to [0, fullDistance], and ProgressValue the share done, 0 at the start height to 1
    // at the goal (0 when fullDistance is 0). Once the target is destroyed the results
    // keep their last values.
    void Update();
    // The rise still to go, unclamped (the last CurrentDistance once the target is gone).
    float GetDistance() const;

    float CurrentDistance() const { return _currentDistance; }
    float ProgressValue() const { return _progressValue; }

private:
    Engine::Ref<Engine::Transform> _target;
    float _fullDistance;
    float _initialPoint;
    float _currentDistance = 0.0f;
    float _progressValue = 0.0f;
};

} // namespace Rampart::Core::Timers
