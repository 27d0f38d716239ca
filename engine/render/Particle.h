#pragma once
// `Particle`: one live particle of a particle system, as `ParticleSystem::GetParticles`
// copies it out and `SetParticles` takes it back. A plain record, so a caller may keep
// a fixed buffer of them (a static array) and read and write without allocating.
// Position and velocity are in the system's simulation space (its own local space,
// or the world; see `ParticleSimulationSpace`); lifetimes in seconds.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct Particle {
    Vector3 Position;
    // Units per second.
    Vector3 Velocity;
    Engine::Color Color = Engine::Color::White();
    // Edge length in world units.
    float Size = 1.0f;
    // Seconds left; at 0 or below the particle dies on the next simulation step.
    float RemainingLifetime = 0.0f;
    // Seconds it had when it was emitted; its age is StartLifetime - RemainingLifetime.
    float StartLifetime = 0.0f;
};

} // namespace Engine
