#pragma once
// `BezierMovement`: a cubic Bezier flight. The start and its handle are fixed at the
// start of the flight; the end and its handle follow the target on every step.

#include "core/flytweens/MovementTypeBase.h"

namespace Rampart::Core::FlyTweens {

class BezierMovement : public MovementTypeBase {
public:
    BezierMovement(Engine::Vector3 p2OffsetFromP1, Engine::Vector3 p3OffsetFromP4)
        : _p2OffsetFromP1(p2OffsetFromP1), _p3OffsetFromP4(p3OffsetFromP4) {}

    void OnInit() override;
    Engine::Vector3 NextPosition(Engine::Vector3 targetPosition, float delta) override;

private:
    Engine::Vector3 _p2OffsetFromP1;
    Engine::Vector3 _p3OffsetFromP4;
    Engine::Vector3 _p1;
    Engine::Vector3 _p2;
    Engine::Vector3 _p3;
    Engine::Vector3 _p4;
};

} // namespace Rampart::Core::FlyTweens
