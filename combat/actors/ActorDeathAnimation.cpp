/*
 * Carries a dying body from its last live frame to its end callback. PlayDeathAnimation switches
 * the physics over and starts the Corpse routine, which waits and then calls Sink, and the end of
 * Sink's tween clears _isPlaying and runs the callback.
 */
#include "combat/actors/ActorDeathAnimation.h"

#include "combat/actors/AIConfig.h"
#include "combat/actors/ActorMaterials.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

namespace Rampart::Combat::Actors {

void ActorDeathAnimation::Awake() {
    _config = &AIConfig::Instance();
}

bool ActorDeathAnimation::PlayDeathAnimation(std::function<void()> endCallback) {
    if (_isPlaying || !IsActiveAndEnabled()) {
        return false;
    }
    // Covers a death played before Awake has run; IsMoving and Corpse use _config without checking
    // it.
    if (!_config) {
        _config = &AIConfig::Instance();
    }
    // Set before _onDie is raised, so a listener that calls back in here is refused.
    _isPlaying = true;
    _endCallback = std::move(endCallback);
    WearDeathMaterial(_rendererToChangeMaterial, *_config, Name());
    if (Ragdoll::Ragdoll* ragdoll = _ragdoll.Get()) {
        ragdoll->SetIsRagdollActive(true);
    }
    if (Engine::Rigidbody* body = _mainRigidbody.Get()) {
        body->SetIsKinematic(false);
    }
    if (Engine::Collider* collider = _mainEnemyCollider.Get()) {
        collider->SetEnabled(false);
    }
    _onDie.Invoke();
    StartCoroutine(Corpse());
    return true;
}

bool ActorDeathAnimation::IsMoving() const {
    const Ragdoll::Ragdoll* ragdoll = _ragdoll.Get();
    const Engine::Rigidbody* centre = ragdoll ? ragdoll->CenterBody() : nullptr;
    // A body without a ragdoll or centre body counts as at rest, and so does one exactly at the
    // limit: with 0.1, a speed of 0.1 no longer holds up the sinking.
    return centre && centre->Speed() > _config->MINVelocity();
}

Engine::Routine ActorDeathAnimation::Corpse() {
    co_await Engine::WaitForSeconds(_config->CorpseTime());
    Engine::WaitWhile moving([this] { return IsMoving(); });
    co_await moving;
    Sink();
}

void ActorDeathAnimation::Sink() {
    // Physics goes off before the tween starts, since a live ragdoll would work against the height
    // the tween sets.
    if (Ragdoll::Ragdoll* ragdoll = _ragdoll.Get()) {
        ragdoll->SetIsRagdollActive(false);
    }
    // The actor can be destroyed while the tween runs; the reference then yields null and the
    // callback is dropped.
    Engine::Ref<ActorDeathAnimation> self(*this);
    Engine::Tweens::MoveY(GetTransform(), _config->DisposeYPoint(), _config->DisposeTime()).OnComplete([self] {
        ActorDeathAnimation* live = self.Get();
        if (!live) {
            return;
        }
        live->_isPlaying = false;
        if (!live->_endCallback) {
            return;
        }
        // Taken out first: the callback usually destroys the actor.
        std::function<void()> callback = std::move(live->_endCallback);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        live->_endCallback = nullptr;
        callback();
    });
}

} // namespace Rampart::Combat::Actors
