#include "core/math/RandomVectors.h"

#include "engine/math/Mathf.h"
#include "engine/time/Random.h"

#include <cmath>

namespace Rampart::Core::Math {

Engine::Vector3 RandomVectors::OnUnitSphere() {
    // Archimedes: a uniform height gives a uniform area on the sphere.
    float z = Engine::Random::Range(-1.0f, 1.0f);
    float turn = Engine::Random::Range(0.0f, 2.0f * Engine::Mathf::Pi);
    float ring = std::sqrt(Engine::Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(turn), ring * std::sin(turn), z};
}

} // namespace Rampart::Core::Math
