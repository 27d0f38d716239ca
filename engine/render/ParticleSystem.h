#pragma once
// `ParticleSystem`: the model of a particle effect — an emitter that sends out
// particles at a rate and in bursts while it plays, and moves and ages them every
// frame until their lifetime runs out. Effects are set up by builders through
// `Settings` (the phone engine's main and emission modules) and driven by the game
// with Play / Stop / Clear / Emit; code that steers particles (attractors) reads and
// writes them through a buffer of its own. The renderer draws what is alive here.
//
// States: stopped → (Play) playing → (Stop) stopping, while emitted particles live
// out their lifetimes → stopped. A system that does not loop stops emitting after
// `Duration` and stops once its last particle has died. On reaching stopped from
// playing or stopping, `Settings.StopAction` runs (switch the object off, destroy it,
// or tell the object's `ParticleSystemStopListener` components). Switching the object
// off stops the system and drops its particles, without the stop action; switching
// it on plays it again when `PlayOnAwake` is set.
//
// Each frame (the component's Update, with scaled time unless `UseUnscaledTime`): live
// particles age by the frame's time and those at 0 or less die; the others gain
// gravity and move by their velocity; then, while emitting, new particles appear at
// the emitter with age 0. Storage for `MaxParticles` is reserved when the system
// starts to play, so that a running effect allocates nothing.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/Particle.h"

#include <span>
#include <vector>

namespace Engine {

// Where particles live once emitted: in the system's own local space (they follow
// the object as it moves) or in the world (they stay where they were emitted).
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleStopAction { None, Disable, Destroy, Callback };

// `Count` particles at once, `Time` seconds into each cycle of the system.
struct ParticleBurst {
    float Time = 0.0f;
    int Count = 1;
};

struct ParticleSystemSettings {
    // Seconds of one cycle (at least 0.05 is used).
    float Duration = 5.0f;
    bool Loop = true;
    bool PlayOnAwake = true;
    bool UseUnscaledTime = false;
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    ParticleStopAction StopAction = ParticleStopAction::None;
    // Particles alive at once; emission beyond it is dropped.
    int MaxParticles = 1000;

    float StartLifetime = 5.0f;
    // Units per second along `StartDirection` (the system's local axes).
    float StartSpeed = 5.0f;
    Vector3 StartDirection = Vector3::Forward();
    float StartSize = 1.0f;
    Color StartColor = Color::White();
    // Multiplies the world's gravity, 9.81 units per second² downwards.
    float GravityModifier = 0.0f;

    // Particles per second while emitting.
    float RateOverTime = 10.0f;
    std::vector<ParticleBurst> Bursts;
};

// Implement beside a component on the same object to hear when its particle system
// has stopped, for systems whose stop action is `Callback`.
class ParticleSystemStopListener {
public:
    virtual ~ParticleSystemStopListener() = default;
    virtual void OnParticleSystemStopped() = 0;
};

class ParticleSystem final : public Behaviour {
public:
    ParticleSystemSettings Settings;

    // Starts emitting from the start of a cycle; nothing when already playing. With
    // children, the particle systems of the active descendants play too.
    void Play(bool withChildren = true);
    // Stops emitting; the particles alive live on unless the behaviour clears them.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Drops every live particle; a stopping system is then stopped.
    void Clear(bool withChildren = true);
    // Emits `count` particles now (up to `MaxParticles`), whatever the state; they
    // live and move as any other. A count of 0 or less emits nothing.
    void Emit(int count);

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsEmitting() const;
    bool IsStopped() const { return _state == State::Stopped; }
    // Playing, or any particle still alive.
    bool IsAlive() const { return _state != State::Stopped || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the present cycle (for a system that does not loop, up to past
    // `Duration` while its last particles live out); 0 when stopped.
    float Time() const { return _time; }

    // The live particles, oldest first, for reading (the renderer); valid until the
    // system next changes.
    std::span<const Particle> LiveParticles() const { return _particles; }
    // Copies up to `buffer.size()` live particles, oldest first, and returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles with `particles` (at most `MaxParticles` of them).
    void SetParticles(std::span<const Particle> particles);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::string TypeName() const override { return "ParticleSystem"; }

private:
    enum class State { Stopped, Playing, Stopping };

    template <class Action>
    void ForSelfAndChildren(bool withChildren, Action&& action);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void ClearSelf();
    void Step(float deltaTime);
    void AgeAndMove(float deltaTime);
    void EmitFor(float previousTime, float currentTime);
    void EmitBursts(float fromTime, float toTime, float cycleStart);
    void EmitNow(int count);
    float CycleDuration() const;
    void Finish();

    std::vector<Particle> _particles;
    State _state = State::Stopped;
    float _time = 0.0f;
    // Fractions of a particle owed by the rate between frames.
    float _rateCarry = 0.0f;
};

} // namespace Engine
