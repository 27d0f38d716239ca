/*
 * Simulates a particle effect: emits, ages, moves and drops particles, and runs a stop action at
 * the end. Update picks the clock and calls Step, which ages and moves the old particles, then
 * emits new ones through EmitFor, and last checks whether the effect is over. The rate, the bursts
 * and a direct Emit end in EmitNow, which holds the particle cap. StopSelf, ClearSelf and Step
 * reach the stopped state through Finish, which runs the stop action; OnDisable sets the state
 * itself to avoid that action.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/objects/CallbackGuard.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Gravity = 9.81f;
constexpr float ShortestCycle = 0.05f;

} // namespace

// On its own object the action runs for this system alone; on a visited descendant every component
// is tested, so several systems on one object are each reached.
template <class Action>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Action&& action) {
    action(*this);
    if (!withChildren) {
        return;
    }
    SceneObject& own = GetSceneObject();
    for (int i = 0; i < own.ChildCount(); ++i) {
        own.Child(i).VisitHierarchy(
            [&action](SceneObject& object) {
                for (int c = 0; c < object.ComponentCount(); ++c) {
                    if (auto* system = dynamic_cast<ParticleSystem*>(&object.ComponentAt(c))) {
                        action(*system);
                    }
                }
                return true;
            },
            false);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& system) { system.ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
    if (_state == State::Playing) {
        return;
    }
    _particles.reserve(static_cast<size_t>(std::max(Settings.MaxParticles, 0)));
    _state = State::Playing;
    _time = 0.0f;
    _rateCarry = 0.0f;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    // Clearing comes before the state test so that particles sent out by Emit on a stopped system
    // are dropped too, without a stop action. A playing system with nothing alive finishes at
    // once.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        _particles.clear();
    }
    if (_state == State::Stopped) {
        return;
    }
    _state = State::Stopping;
    if (_particles.empty()) {
        Finish();
    }
}

void ParticleSystem::ClearSelf() {
    _particles.clear();
    if (_state == State::Stopping) {
        Finish();
    }
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) {
        return;
    }
    _particles.reserve(static_cast<size_t>(std::max(Settings.MaxParticles, 0)));
    EmitNow(count);
}

bool ParticleSystem::IsEmitting() const {
    return _state == State::Playing && (Settings.Loop || _time < CycleDuration());
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    size_t count = std::min(buffer.size(), _particles.size());
    std::copy_n(_particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

// The span must not point into this system's own storage, such as LiveParticles gives, because
// assign overwrites what it reads.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    size_t count = std::min(particles.size(), static_cast<size_t>(std::max(Settings.MaxParticles, 0)));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(count));
}

void ParticleSystem::OnEnable() {
    if (Settings.PlayOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    // An object switched off takes its effect with it, as on the phone engine; this is
    // no stop of the effect's own, so the stop action does not run.
    _particles.clear();
    _state = State::Stopped;
    _time = 0.0f;
}

void ParticleSystem::Update() {
    Step(Settings.UseUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime());
}

// The lower bound keeps the divisor in EmitFor and in the wrap in Step above zero.
float ParticleSystem::CycleDuration() const {
    return std::max(Settings.Duration, ShortestCycle);
}

void ParticleSystem::Step(float deltaTime) {
    // Written as a negated test so that a NaN time is turned away along with zero and negative
    // ones. A stopped system still steps while particles from Emit are alive.
    if (!(deltaTime > 0.0f) || !IsAlive()) {
        return;
    }
    AgeAndMove(deltaTime);
    if (_state == State::Playing) {
        float previous = _time;
        _time += deltaTime;
        EmitFor(previous, _time);
        // Wrapped after emitting, because EmitFor needs the unwrapped end time to see the cycle
        // boundary. With a cycle of 5 s, 4.99 + 0.02 is emitted up to 5.01 and then kept as 0.01.
        if (Settings.Loop && _time >= CycleDuration()) {
            _time = std::fmod(_time, CycleDuration());
        }
        if (!Settings.Loop && _time >= CycleDuration() && _particles.empty()) {
            Finish();
            return;
        }
    }
    if (_state == State::Stopping && _particles.empty()) {
        Finish();
    }
}

void ParticleSystem::AgeAndMove(float deltaTime) {
    Vector3 gravityStep(0.0f, -Gravity * Settings.GravityModifier * deltaTime, 0.0f);
    // Compacted in place, keeping the order (oldest first): shrinking never allocates.
    size_t kept = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle particle = _particles[i];
        particle.RemainingLifetime -= deltaTime;
        if (particle.RemainingLifetime <= 0.0f) {
            continue;
        }
        particle.Velocity += gravityStep;
        particle.Position += particle.Velocity * deltaTime;
        _particles[kept++] = particle;
    }
    _particles.resize(kept);
}

void ParticleSystem::EmitFor(float previousTime, float currentTime) {
    float cycle = CycleDuration();
    // Cuts the last frame at the end of the cycle: 4.9 to 5.1 with a duration of 5 emits for 0.1
    // s.
    float emittingUntil = Settings.Loop ? currentTime : std::min(currentTime, cycle);
    if (emittingUntil <= previousTime) {
        return;
    }
    // At 10 per second and frames of 0.04 s the carry goes 0.4, 0.8, 1.2: the third frame emits
    // one and keeps 0.2. What the cap refuses is not owed later.
    _rateCarry += std::max(Settings.RateOverTime, 0.0f) * (emittingUntil - previousTime);
    int fromRate = static_cast<int>(std::floor(_rateCarry));
    _rateCarry -= static_cast<float>(fromRate);
    EmitNow(fromRate);

    if (Settings.Bursts.empty()) {
        return;
    }
    // One window per cycle the frame touches; a frame is far shorter than the
    // shortest cycle, so this runs once or twice.
    for (float cycleStart = std::floor(previousTime / cycle) * cycle; cycleStart < emittingUntil;
         cycleStart += cycle) {
        // A looping frame from 4.99 to 5.01 in a 5 s cycle gives the windows [4.99, 5) and [5,
        // 5.01), so a burst at 0 goes off in the second; the next frame starts at 0.01 and does
        // not repeat it.
        EmitBursts(std::max(previousTime, cycleStart), std::min(emittingUntil, cycleStart + cycle),
                   cycleStart);
    }
}

void ParticleSystem::EmitBursts(float fromTime, float toTime, float cycleStart) {
    for (const ParticleBurst& burst : Settings.Bursts) {
        float at = cycleStart + burst.Time;
        // [from, to): a burst at 0 goes off in the first frame of every cycle.
        if (at >= fromTime && at < toTime) {
            EmitNow(burst.Count);
        }
    }
}

void ParticleSystem::EmitNow(int count) {
    // Negative when the cap was lowered below the number alive; nothing is emitted then. With a
    // cap of 1000 and 990 alive, a burst of 30 gives 10.
    int room = std::max(Settings.MaxParticles, 0) - static_cast<int>(_particles.size());
    count = std::min(count, room);
    if (count <= 0) {
        return;
    }
    Particle particle;
    Vector3 direction = Settings.StartDirection.Normalized();
    if (Settings.SimulationSpace == ParticleSimulationSpace::World) {
        particle.Position = GetTransform().Position();
        direction = GetTransform().TransformDirection(direction);
    }
    particle.Velocity = direction * Settings.StartSpeed;
    particle.Color = Settings.StartColor;
    particle.Size = Settings.StartSize;
    particle.StartLifetime = Settings.StartLifetime;
    particle.RemainingLifetime = Settings.StartLifetime;
    _particles.insert(_particles.end(), static_cast<size_t>(count), particle);
}

void ParticleSystem::Finish() {
    // Reset before the action runs, so that a listener may call Play again: PlaySelf ignores a
    // system that is still playing, and a later reset would undo the restart.
    _state = State::Stopped;
    _time = 0.0f;
    _rateCarry = 0.0f;
    switch (Settings.StopAction) {
    case ParticleStopAction::None:
        return;
    case ParticleStopAction::Disable:
        GetSceneObject().SetActive(false);
        return;
    case ParticleStopAction::Destroy:
        Object::Destroy(GetSceneObject());
        return;
    case ParticleStopAction::Callback:
        break;
    }
    SceneObject& object = GetSceneObject();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (auto* listener = dynamic_cast<ParticleSystemStopListener*>(&component)) {
            GuardedCall(component, "OnParticleSystemStopped",
                        [listener] { listener->OnParticleSystemStopped(); });
        }
    }
}

} // namespace Engine
