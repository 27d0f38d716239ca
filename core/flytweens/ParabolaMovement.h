#pragma once
// `ParabolaMovement`: a straight flight lifted on the y axis by an arc whose height is
// a fraction of the flight's distance (0 at both ends, the full height half way).

#include "core/flytweens/MovementTypeBase.h"

namespace Rampart::Core::FlyTweens {

class ParabolaMovement : public MovementTypeBase {
public:
    // `arcHeight`: the arc's height per unit of flight distance.
    explicit ParabolaMovement(float arcHeight) : _arcHeight(arcHeight) { OnInit(); }

    float ArcHeight() const { return _arcHeight; }
    // Takes effect at once, against the distance of the present (or last) flight.
    void SetArcHeight(float arcHeight) {
        _arcHeight = arcHeight;
        OnInit();
    }

    void OnInit() override { _targetArcHeight = _arcHeight * Distance; }
    Engine::Vector3 NextPosition(Engine::Vector3 targetPosition, float delta) override;

private:
    float _arcHeight;
    float _targetArcHeight = 0.0f;
};

} // namespace Rampart::Core::FlyTweens
