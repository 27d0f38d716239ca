/*
 * Runs an effect on one countdown: Awake gathers the particle systems, Play restarts them and sets
 * the time left, and Update counts it down and gives the effect back at the end. A time left of
 * zero or less means idle, so Update does nothing before Play or after the return.
 */
#include "meta/effects/EffectHandler.h"

#include "core/pools/PoolUtility.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace Rampart::Meta::Effects {

void EffectHandler::Awake() {
    std::vector<Engine::ParticleSystem*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    _particles.reserve(found.size());
    for (Engine::ParticleSystem* system : found) {
        _particles.emplace_back(*system);
    }
}

void EffectHandler::Play() {
    for (const Engine::Ref<Engine::ParticleSystem>& system : _particles) {
        if (Engine::ParticleSystem* particles = system.Get()) {
            particles->Clear(false);
            particles->Stop(false);
            particles->Play(false);
        }
    }
    // A lifetime of 0 still shows the effect for one frame.
    _timeLeft = _lifeTime > 0.0f ? _lifeTime : Engine::Time::DeltaTime();
}

void EffectHandler::Update() {
    if (_timeLeft <= 0.0f) {
        return;
    }
    _timeLeft -= Engine::Time::DeltaTime();
    if (_timeLeft <= 0.0f) {
        ReturnToPool();
    }
}

void EffectHandler::ReturnToPool() {
    _timeLeft = 0.0f;
    if (_fromPool) {
        // The flag holds for one outing only; whoever takes the effect next sets it again before
        // Play.
        _fromPool = false;
        Core::Pools::PoolUtility::ReturnToThePool<EffectHandler>(*this);
        return;
    }
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::Meta::Effects
