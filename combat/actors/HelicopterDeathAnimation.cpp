/*
 * Turns a helicopter into a falling wreck in one call. Both refusals come before the first change,
 * so a refused death leaves material, body, sound and event untouched.
 */
#include "combat/actors/HelicopterDeathAnimation.h"

#include "app/sound/SoundPlayer.h"
#include "combat/actors/AIConfig.h"
#include "combat/actors/ActorMaterials.h"
#include "engine/log/Contract.h"

namespace Rampart::Combat::Actors {

void HelicopterDeathAnimation::Awake() {
    _config = &AIConfig::Instance();
}

bool HelicopterDeathAnimation::PlayDeathAnimation() {
    if (_hasPlayed) {
        return false;
    }
    Engine::Rigidbody* body = _mainRigidbody.Get();
    if (!body) {
        Engine::ContractFailed("HelicopterDeathAnimation on '{0}' refused: it has no main rigid body for the "
                               "wreck to fall with; wire _mainRigidbody",
                               Name());
        return false;
    }
    // Not awake yet when its object has never been active.
    if (!_config) {
        _config = &AIConfig::Instance();
    }
    // Set before the event is raised, so a listener that calls this method again gets false.
    _hasPlayed = true;
    WearDeathMaterial(_rendererToChangeMaterial, *_config, Name());
    // A kinematic body ignores forces and gravity, so it is released before the impulses below.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::HelicopterExplosion);
    _onDeathEvent.Invoke();
    // Taken again: a listener of the event may have taken the body away.
    if (Engine::Rigidbody* wreck = _mainRigidbody.Get()) {
        // With the defaults, (0, 1, 0) x 10 twists by (0, 10, 0) and (-1, 0, 0) x 10 pushes by
        // (-10, 0, 0).
        wreck->AddTorque(_torqueAxis * _torqueForce, Engine::ForceMode::Impulse);
        wreck->AddForce(_forceAxis * _force, Engine::ForceMode::Impulse);
    }
    return true;
}

} // namespace Rampart::Combat::Actors
