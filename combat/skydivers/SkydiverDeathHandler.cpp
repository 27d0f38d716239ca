/*
 * Carries out a skydiver's death in one pass: parachutes first, then the stop, the death
 * animation, the bar and the health. Destroying the object is left to the animation's callback,
 * and Die does it itself only when no animation is running to call back.
 */
#include "combat/skydivers/SkydiverDeathHandler.h"

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/bars/HealthBar.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/skydivers/Skydiver.h"
#include "engine/objects/Object.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::Combat::Skydivers {

void SkydiverDeathHandler::Die() {
    if (Skydiver* skydiver = _skydiver.Get()) {
        skydiver->DestroyParachutes();
    }
    if (Movement::DirectMovementBehaviour* movement = _movement.Get()) {
        movement->StopMove();
    }
    // The callback holds a Ref and looks the handler up when it runs, so an end reported after the
    // handler is gone does nothing.
    Engine::Ref<SkydiverDeathHandler> self(*this);
    Actors::ActorDeathAnimation* animation = _actorDeathAnimation.Get();
    const bool plays = animation && animation->PlayDeathAnimation([self] {
        if (SkydiverDeathHandler* handler = self.Get()) {
            handler->DoDestroy();
        }
    });
    if (Bars::HealthBar* bar = _bodyHealthBar.Get()) {
        bar->GetSceneObject().SetActive(false);
    }
    if (Damage::DamageableLight* damageable = _damageable.Get()) {
        damageable->SetHP(0);
    }
    // When a death is already playing, a refused second start leaves the body alone, as the first
    // callback will still destroy it.
    if (!plays && !(animation && animation->IsPlaying())) {
        DoDestroy();
    }
}

void SkydiverDeathHandler::DoDestroy() {
    if (Skydiver* skydiver = _skydiver.Get()) {
        Engine::Object::Destroy(skydiver->GetSceneObject());
    }
}

} // namespace Rampart::Combat::Skydivers
