/*
 * Pulls live particles toward a target by copying them out of the particle system, moving the ones
 * older than _delay and writing them back. Nothing happens until SetTarget has supplied a target
 * and the system is playing.
 */
#include "core/motion/TargetParticles.h"

#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <span>

namespace Rampart::Core::Motion {

std::array<Engine::Particle, TargetParticles::BufferSize> TargetParticles::Particles;

void TargetParticles::Awake() {
    _effect = Engine::Ref<Engine::ParticleSystem>(GetComponent<Engine::ParticleSystem>());
    if (!_effect) {
        SetEnabled(false);
    }
}

void TargetParticles::SetTarget(Engine::Transform& target) {
    _target = Engine::Ref<Engine::Transform>(target);
}

void TargetParticles::Update() {
    Engine::ParticleSystem* effect = _effect.Get();
    Engine::Transform* target = _target.Get();
    if (!effect || !target || !effect->IsPlaying()) {
        return;
    }
    int count = effect->GetParticles(std::span<Engine::Particle>(Particles));
    const Engine::Transform& system = effect->GetTransform();
    Engine::Vector3 goal = target->Position();
    for (int i = 0; i < count; ++i) {
        Engine::Particle& particle = Particles[static_cast<size_t>(i)];
        // Skipping these also keeps the divisor below greater than the remaining lifetime, so it
        // cannot reach zero.
        if (particle.StartLifetime - particle.RemainingLifetime <= _delay) {
            continue;
        }
        Engine::Vector3 world = system.TransformPoint(particle.Position);
        // The share falls from 1 when the delay ends to 0 at death: lifetime 1.1, delay 0.1 and
        // 0.5 left give 0.5. It applies to the position already pulled in on earlier frames, so
        // the pulls compound.
        float share = particle.RemainingLifetime / (particle.StartLifetime - _delay);
        particle.Position = system.InverseTransformPoint(goal - (goal - world) * share);
    }
    effect->SetParticles(std::span<const Engine::Particle>(Particles.data(), static_cast<size_t>(count)));
}

} // namespace Rampart::Core::Motion
