#pragma once
// `Rotatable`: while enabled, turns its object by a set angle per loop of an endless
// linear tween.

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <string>

namespace Rampart::Core::Motion {

class Rotatable : public Engine::Behaviour {
public:
    // Loops per second: one loop lasts 1 / _speed seconds. 0 or less stands still.
    float _speed = 0.2f;
    // Euler degrees turned per loop, about the local axes.
    Engine::Vector3 _direction{0.0f, 360.0f, 0.0f};

    void OnEnable() override;
    void OnDisable() override;

    std::string TypeName() const override { return "Rotatable"; }
};

} // namespace Rampart::Core::Motion
