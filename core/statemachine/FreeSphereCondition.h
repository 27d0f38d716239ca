#pragma once
// `FreeSphereCondition`: a position is free when no solid collider of the chosen layers
// overlaps a sphere around it; triggers do not count.

#include "engine/math/Vector3.h"

namespace Misc::StateMachines {

class IPositionCondition {
public:
    virtual ~IPositionCondition() = default;
    virtual bool IsMet(Engine::Vector3 position) = 0;
};

class FreeSphereCondition : public IPositionCondition {
public:
    FreeSphereCondition() = default;
    // `radius` in world units; `layer` a mask of layers.
    FreeSphereCondition(float radius, int layer) : _radius(radius), _layer(layer) {}

    bool IsMet(Engine::Vector3 position) override;

private:
    float _radius = 0.0f;
    int _layer = 0;
};

} // namespace Misc::StateMachines
