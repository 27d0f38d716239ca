#include "ui/currency/UiParticleAttractor.h"

#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

#include <span>

namespace Rampart::UI::Economic {

void UiParticleAttractor::LateUpdate() {
    Engine::ParticleSystem* system = _particles.Get();
    if (system == nullptr || system->ParticleCount() == 0) {
        return;
    }
    // Sized once to what the system may hold; no frame allocates after that.
    const auto capacity = static_cast<std::size_t>(system->Settings.MaxParticles);
    if (_buffer.size() < capacity) {
        _buffer.resize(capacity);
    }
    const int count = system->GetParticles(_buffer);
    // The particles' own clock: a gain claimed in a paused popup flies in real time.
    const float delta = system->Settings.UseUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    const float step = _speed * delta;
    int arrived = 0;
    for (int i = 0; i < count; ++i) {
        Engine::Particle& particle = _buffer[static_cast<std::size_t>(i)];
        if (particle.StartLifetime - particle.RemainingLifetime < _delay) {
            continue;
        }
        const Engine::Vector3 toTarget = _target - particle.Position;
        const float distance = toTarget.Magnitude();
        if (distance <= _arrivalRadius || distance <= step) {
            particle.Position = _target;
            particle.RemainingLifetime = 0.0f;
            ++arrived;
            continue;
        }
        // The system moves it by its velocity in the next frame.
        particle.Velocity = toTarget * (_speed / distance);
    }
    system->SetParticles(std::span<const Engine::Particle>(_buffer.data(), static_cast<std::size_t>(count)));
    for (int i = 0; i < arrived; ++i) {
        ParticleArrived.Invoke();
    }
}

} // namespace Rampart::UI::Economic
