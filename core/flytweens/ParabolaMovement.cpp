/*
 * Interpolates straight towards the current target, then lifts y.
 */
#include "core/flytweens/ParabolaMovement.h"

#include <algorithm>

namespace Rampart::Core::FlyTweens {

Engine::Vector3 ParabolaMovement::NextPosition(Engine::Vector3 targetPosition, float delta) {
    Advance(delta);
    const float t = Progress;
    Engine::Vector3 position = InitialPosition + (targetPosition - InitialPosition) * std::max(t, 0.0f);
    const float fromMiddle = t - 0.5f;
    // With `_targetArcHeight` 5, t = 0.25 lifts by 5 × (1 - 0.25) = 3.75.
    position.y += _targetArcHeight * (1.0f - 4.0f * fromMiddle * fromMiddle);
    return position;
}

} // namespace Rampart::Core::FlyTweens
