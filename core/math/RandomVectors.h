#pragma once
// `RandomVectors`: random directions drawn through Engine::Random, so that a scripted
// source decides them in tests. Main thread only.

#include "engine/math/Vector3.h"

namespace Rampart::Core::Math {

class RandomVectors {
public:
    // A uniformly random point on the unit sphere. Draws two floats: the height z in
    // [-1, 1], then the turn about z in [0, 2π] (radians).
    static Engine::Vector3 OnUnitSphere();
};

} // namespace Rampart::Core::Math
