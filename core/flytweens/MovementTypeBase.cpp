#include "core/flytweens/MovementTypeBase.h"

#include <cmath>

namespace Rampart::Core::FlyTweens {

void MovementTypeBase::Init(Engine::Vector3 initialPosition, Engine::Vector3 targetPosition) {
    InitialPosition = initialPosition;
    Distance = Engine::Vector3::Distance(initialPosition, targetPosition);
    if (Distance > 0.0f && std::isfinite(Distance)) {
        StepScale = Speed / Distance;
        Progress = 0.0f;
    } else {
        // Speed / 0 would make every later step infinite, and NaN in a frame of no time.
        StepScale = 0.0f;
        Progress = 1.0f;
    }
    OnInit();
}

void MovementTypeBase::Advance(float delta) {
    const float step = StepScale * delta;
    if (!(step > 0.0f)) {
        return;
    }
    Progress = std::fmin(Progress + step, 1.0f);
}

} // namespace Rampart::Core::FlyTweens
