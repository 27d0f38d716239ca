/*
 * Makes a raider walk until something hostile is in view, then stand and throw bottles at it, one
 * target at a time. Init subscribes to the raider's own death and to its view trigger, whose
 * entries call TryStartAttack. That stops the walk and starts the Attack routine, which only times
 * the animation; the bottle itself leaves in ThrowBottle, called by the animation's Attack event.
 * The target's death runs Retarget, which ends the routine and either takes another target from
 * view or walks on. _isAttack and _isDead guard these paths against late events.
 */
#include "combat/enemies/Marauder.h"

#include "combat/actors/ActorDeathAnimation.h"
#include "combat/actors/FiringActorConfig.h"
#include "combat/actors/KillRewards.h"
#include "combat/ammo/AmmoHandler.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementToTarget.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/pools/PoolHandler.h"
#include "core/triggers/DamageableTrigger.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace Rampart::Combat::Enemies {
namespace {

using AnimType = Core::Animation::UnitAnimatorController::AnimType;
using AnimEvent = Misc::AnimatorEventListener::AnimEvent;

} // namespace

void Marauder::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                    Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService) {
    ActorHolder::Init(handler, std::move(actorConfig), buffManager, visualService);
    _firingActorConfig = dynamic_cast<const Actors::FiringActorConfig*>(Config());
    Damage::DamageableLight* damageable = Damageable();
    Movement::MovementToTarget* movement = _movement.Get();
    if (!_firingActorConfig || !damageable || !movement || !_animator.IsAlive()) {
        Engine::ContractFailed("Marauder '{0}' refused to start: {1}", Name(),
                               !_firingActorConfig ? "its configuration is no FiringActorConfig"
                                                   : "wire its hittable, movement and animator");
        _firingActorConfig = nullptr;
        return;
    }
    SetupDamageable();
    damageable->SetTeam(Damage::Team::Enemy);
    if (Damage::DamageableLight* followed = _followedSelf.Get()) {
        followed->OnDeath.Unsubscribe(_deathSubscription);
    }
    _deathSubscription = damageable->OnDeath.Subscribe([this] { Die(); });
    _followedSelf = *damageable;
    movement->SetSpeed(_firingActorConfig->MovementSpeed.Value());
    if (Engine::SphereCollider* view = _viewCollider.Get()) {
        view->SetRadius(_firingActorConfig->ViewRadius.Value());
    }
    // On a repeated Init the old view subscription goes first, from the trigger it was made on;
    // otherwise one entry could call TryStartAttack twice.
    if (Core::Triggers::DamageableTrigger* trigger = _followedTrigger.Get()) {
        trigger->ColliderEntered.Unsubscribe(_viewSubscription);
    }
    if (Core::Triggers::DamageableTrigger* trigger = _triggerCollider.Get()) {
        _viewSubscription = trigger->ColliderEntered.Subscribe([this] { TryStartAttack(); });
        _followedTrigger = *trigger;
    }
    StartWalking();
}

void Marauder::SetOffset(Engine::Vector3 offset) {
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->SetOffset(offset);
    }
}

void Marauder::StartWalking() {
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->StartMove();
    }
    if (Core::Animation::UnitAnimatorController* animator = _animator.Get()) {
        animator->PlayAnimation(AnimType::Run);
    }
}

void Marauder::TryStartAttack() {
    // An object entering view during an attack is ignored here; it is considered at the next
    // Retarget if the trigger still lists it.
    if (_isAttack || _isDead || !_firingActorConfig) {
        return;
    }
    const Core::Triggers::DamageableTrigger* trigger = _triggerCollider.Get();
    const Damage::DamageableLight* self = Damageable();
    Damage::DamageableLight* found = nullptr;
    if (trigger && self) {
        for (const Engine::Ref<Damage::DamageableLight>& entry : trigger->VisibleObjects()) {
            Damage::DamageableLight* candidate = entry.Get();
            if (candidate && candidate->IsAlive() && candidate->Team() != self->Team() &&
                !candidate->GetSceneObject().CompareTag("Shield")) {
                found = candidate;
                // List order decides, not distance: the first match ends the search.
                break;
            }
        }
    }
    if (!found) {
        StartWalking();
        return;
    }
    _target = *found;
    _targetDeathSubscription = found->OnDeath.Subscribe([this] { Retarget(); });
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->StopMove();
    }
    if (Core::Animation::UnitAnimatorController* animator = _animator.Get()) {
        animator->PlayAttack();
    }
    // Set before the routine starts, because ThrowBottle drops a throw whose event comes while
    // this is false.
    _isAttack = true;
    _attackRoutine = StartCoroutine(Attack());
}

void Marauder::StopAttack() {
    if (Damage::DamageableLight* target = _target.Get()) {
        target->OnDeath.Unsubscribe(_targetDeathSubscription);
    }
    _targetDeathSubscription = 0;
    _target.Reset();
    StopCoroutine(_attackRoutine);
    _attackRoutine = {};
    _isAttack = false;
}

void Marauder::Retarget() {
    // Stopping first clears _isAttack, without which TryStartAttack would return at once and the
    // raider would neither take a new target nor walk.
    StopAttack();
    TryStartAttack();
}

Engine::Routine Marauder::Attack() {
    // The throw's callback is installed with the first throw and serves every later one.
    if (Core::Animation::UnitAnimatorController* animator = _animator.Get()) {
        animator->PlayAnimation(AnimType::ThrowMolotov, {{AnimEvent::Attack, [this] {
                                                              ThrowBottle();
                                                          }}});
    }
    while (true) {
        // Gives the animator a frame to enter the throw state; ThrowEnded takes any other state,
        // such as the run before it, as a finished throw.
        co_await Engine::NextFrame();
        Engine::WaitUntil thrown([this] { return ThrowEnded(); });
        co_await thrown;
        // The pause counts from the throw's end, so bottles are a throw plus a pause apart: a 1.5
        // s throw with a 2 s delay gives about 3.5 s.
        co_await Engine::WaitForSeconds(_firingActorConfig->DelayBetweenShoots.Value());
        if (Core::Animation::UnitAnimatorController* animator = _animator.Get()) {
            animator->PlayAnimation(AnimType::ThrowMolotov);
        }
    }
}

bool Marauder::ThrowEnded() const {
    const Core::Animation::UnitAnimatorController* animator = _animator.Get();
    const Engine::Animator* engineAnimator = animator ? animator->Animator() : nullptr;
    if (!engineAnimator || !engineAnimator->Controller() || engineAnimator->LayerCount() == 0) {
        // Without a playable animator there is no throw to wait for; returning true keeps the
        // routine from waiting forever.
        return true;
    }
    // Normalised time counts plays of the state: 0.5 is halfway and still waits, 1.0 is one full
    // play and ends the wait. Having left the state counts as ended too, so an interrupted throw
    // does not hold up the next.
    const Engine::AnimatorStateInfo state = engineAnimator->GetCurrentAnimatorStateInfo(0);
    return state.ShortNameHash != animator->GetAnimHash(AnimType::ThrowMolotov) ||
           state.NormalizedTime >= 1.0f;
}

void Marauder::ThrowBottle() {
    // The animation may raise its event after the attack stopped or the raider died; no bottle may
    // leave then.
    if (!_isAttack || _isDead) {
        return;
    }
    const Damage::DamageableLight* target = _target.Get();
    const Engine::Transform* hand = _shootPoint.Get();
    if (!target || !hand) {
        return;
    }
    if (!Core::Pools::PoolHandler::HasPool(MolotovPoolName)) {
        Engine::Log::Error("Marauder '{0}' has no bottle to throw: there is no pool '{1}'", Name(),
                           MolotovPoolName);
        return;
    }
    Ammo::AmmoHandler& bottle = Core::Pools::PoolHandler::Get<Ammo::AmmoHandler>(MolotovPoolName);
    bottle.SetFromPool(true);
    Engine::Transform& flight = bottle.GetTransform();
    // Detached before it is placed, so that the bottle flies on its own and does not move with a
    // parent.
    flight.SetParent(nullptr);
    flight.SetPosition(hand->Position());
    flight.SetRotation(hand->Rotation());
    const Damage::DamageableLight* self = Damageable();
    bottle.Fire(target->CenterBody().Position() - hand->Position(), _firingActorConfig->AmmoConfig,
                self ? self->TeamData() : nullptr, 1);
}

void Marauder::Die() {
    if (_isDead) {
        return;
    }
    // Set first, so that the SetHP below cannot run this method again through the death event.
    _isDead = true;
    StopAttack();
    if (Damage::DamageableLight* damageable = Damageable()) {
        damageable->SetHP(0);
    }
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->StopMove();
    }
    if (Actors::ActorDeathAnimation* death = _actorDeathAnimation.Get()) {
        // The callback holds a reference to the object instead of this, because the raider may be
        // destroyed before the animation ends; the reference is then null and nothing is
        // destroyed.
        Engine::Ref<Engine::SceneObject> body(GetSceneObject());
        death->PlayDeathAnimation([body] {
            if (Engine::SceneObject* object = body.Get()) {
                Engine::Object::Destroy(*object);
            }
        });
    }
    ReportDeath();
    if (_firingActorConfig) {
        Actors::KillRewards::Pay(_firingActorConfig->KillCost, GetTransform());
    }
}

void Marauder::Start() {
    if (!_isAttack && !_isDead) {
        return;
    }
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->StopMove();
    }
}

void Marauder::OnDestroy() {
    // The callbacks capture this, so a hittable, trigger or target that outlives the raider must
    // not keep them.
    if (Damage::DamageableLight* followed = _followedSelf.Get()) {
        followed->OnDeath.Unsubscribe(_deathSubscription);
    }
    if (Core::Triggers::DamageableTrigger* trigger = _followedTrigger.Get()) {
        trigger->ColliderEntered.Unsubscribe(_viewSubscription);
    }
    if (Damage::DamageableLight* target = _target.Get()) {
        target->OnDeath.Unsubscribe(_targetDeathSubscription);
    }
    if (!_isDead) {
        ReportDeath();
    }
}

} // namespace Rampart::Combat::Enemies
