/*
 * Computes the world-space box around the live particles of the particle system on the same
 * object.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

Engine::Bounds ParticleSystemRenderer::Bounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) {
        return {GetTransform().Position(), Vector3::Zero()};
    }
    std::span<const Particle> particles = system->LiveParticles();
    auto reach = [](const Particle& particle) {
        return Vector3::One() * (particle.Size * 0.5f);
    };
    // Seeded from the first particle, since a start at zero would stretch the box to the origin.
    Vector3 min = particles.front().Position - reach(particles.front());
    Vector3 max = particles.front().Position + reach(particles.front());
    for (const Particle& particle : particles) {
        min = Vector3::Min(min, particle.Position - reach(particle));
        max = Vector3::Max(max, particle.Position + reach(particle));
    }
    Engine::Bounds box = Engine::Bounds::FromMinMax(min, max);
    // World-space particles are already in world coordinates; transforming them again would move
    // the box off them.
    return system->Settings.SimulationSpace == ParticleSimulationSpace::World ? box : LocalToWorld(box);
}

} // namespace Engine
