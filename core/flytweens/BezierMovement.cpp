/*
 * Blends four control points by progress, advanced first so this step's time counts.
 */
#include "core/flytweens/BezierMovement.h"

namespace Rampart::Core::FlyTweens {

void BezierMovement::OnInit() {
    _p1 = InitialPosition;
    _p2 = InitialPosition + _p2OffsetFromP1;
}

Engine::Vector3 BezierMovement::NextPosition(Engine::Vector3 targetPosition, float delta) {
    _p4 = targetPosition;
    _p3 = targetPosition + _p3OffsetFromP4;
    Advance(delta);
    const float t = Progress;
    const float u = 1.0f - t;
    // The weights sum to 1: t = 0.5 gives 0.125, 0.375, 0.375, 0.125.
    return _p1 * (u * u * u) + _p2 * (3.0f * u * u * t) + _p3 * (3.0f * u * t * t) + _p4 * (t * t * t);
}

} // namespace Rampart::Core::FlyTweens
