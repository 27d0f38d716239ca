#pragma once
// `EffectHandler`: a short visual effect (an explosion, a spark of a hit) that is taken
// from a keyed pool (`EffectPool`) or copied from its template, played once where it is
// put, and then gives itself back: to its pool when it came from one, else its object
// is destroyed. Its particle systems are those of its object and its children.
//
// This folder owns the pooled effect. It uses the engine's objects and particles and
// the keyed pools. Main thread only; playing a warm pooled effect allocates nothing.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Rampart::Meta::Effects {

class EffectHandler : public Engine::Behaviour {
public:
    // Set in the editor: seconds from Play until the effect goes back.
    float _lifeTime = 1.0f;

    // Remembers whether it was handed out by a keyed pool, so that it goes back there
    // rather than being destroyed. Set by whoever took it, before Play.
    void SetFromPool(bool fromPool) { _fromPool = fromPool; }

    // Restarts its particle systems and its lifetime.
    void Play();
    // To its keyed pool when it came from one, else its object is destroyed.
    void ReturnToPool();

    bool IsPlaying() const { return _timeLeft > 0.0f; }

    void Awake() override;
    void Update() override;

    std::string TypeName() const override { return "EffectHandler"; }

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    float _timeLeft = 0.0f;
    bool _fromPool = false;
};

} // namespace Rampart::Meta::Effects
