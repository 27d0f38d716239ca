#pragma once
// `TargetParticles`: draws the particles of its system toward a target as their life
// runs out, so they land on it when they die. Particles younger than a set delay fly
// freely first.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Particle.h"

#include <array>
#include <string>

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace Rampart::Core::Motion {

class TargetParticles : public Engine::Behaviour {
public:
    static constexpr int BufferSize = 1000;

    // Seconds a particle flies freely.
    float _delay = 0.1f;
    int _count = 0;

    void Awake() override;
    void Update() override;

    void SetTarget(Engine::Transform& target);

    std::string TypeName() const override { return "TargetParticles"; }

private:
    // One buffer for every instance: they run one after another on the main thread.
    static std::array<Engine::Particle, BufferSize> Particles;

    Engine::Ref<Engine::ParticleSystem> _effect;
    Engine::Ref<Engine::Transform> _target;
};

} // namespace Rampart::Core::Motion
