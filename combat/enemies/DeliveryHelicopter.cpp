/*
 * Flies one transport run from events: Init stores the group and spawner and subscribes to the
 * hittable's death and the movement's arrival, BeginMove arms a move, and OnArrived closes it.
 * Init has to come first, because SpawnGroup only warns while no live spawner is kept. The flags
 * tie callbacks to routines: OnArrived and Die set what MovingSteps polls every frame, and _isDead
 * closes the public moves and the unloading. Die and OnDestroy both raise Died behind that same
 * flag, so whichever comes first is the one that reports.
 */
#include "combat/enemies/DeliveryHelicopter.h"

#include "battle/spawners/Spawner.h"
#include "combat/actors/DeliverHelicopterConfig.h"
#include "combat/actors/HelicopterDeathAnimation.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementToTarget.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/objects/Transform.h"

#include <utility>

namespace Rampart::Combat::Enemies {

void DeliveryHelicopter::Init(const Actors::DeliverHelicopterConfig& config, Spawner& spawner,
                              const ActorGroup& group) {
    // Both components are resolved before anything is stored, so a refused start changes no state.
    Damage::DamageableLight* damageable = _damageable.Get();
    Movement::MovementToTarget* movement = _movement.Get();
    if (!damageable || !movement) {
        Engine::ContractFailed(
            "DeliveryHelicopter '{0}' refused to start: wire its hittable and its movement", Name());
        return;
    }
    _config = &config;
    _spawner = spawner;
    _actorGroup = group;
    _leftUnits = group.Count < 0 ? 0 : group.Count;
    damageable->SetMaxHp(config.HP.Value());
    damageable->ResetHP();
    // Followed once, however often it is started.
    if (!_followedDamageable.IsAlive()) {
        // The callback holds a raw this, so the id and the component it belongs to are both kept
        // for OnDestroy to unsubscribe with.
        _deathSubscription = damageable->OnDeath.Subscribe([this] { Die(); });
        _followedDamageable = *damageable;
    }
    if (!_followedMovement.IsAlive()) {
        _arrivalSubscription = movement->OnTargetReached.Subscribe([this] { OnArrived(); });
        _followedMovement = *movement;
    }
    movement->SetSpeed(config.MovementSpeed.Value());
    movement->SetAngularSpeed(config.AngularSpeed.Value());
}

void DeliveryHelicopter::BeginMove(Engine::Transform& target,
                                   std::function<void(DeliveryHelicopter&)> action) {
    // Cleared before the new target is set; a true left from the last flight would end MovingSteps
    // at its first check.
    _hasArrived = false;
    _arrivalAction = std::move(action);
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->SetTarget(&target);
    }
}

void DeliveryHelicopter::OnArrived() {
    if (_isDead) {
        return;
    }
    _hasArrived = true;
    // Taken out first: the action usually destroys the helicopter, and a later arrival
    // must not run it again.
    std::function<void(DeliveryHelicopter&)> action = std::move(_arrivalAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _arrivalAction = nullptr;
    if (action) {
        // Nothing may touch a member after this call, since the helicopter may be gone.
        action(*this);
    }
}

// Not a coroutine itself: the move begins at the call, and only the waiting is left to the
// returned routine.
Engine::Routine DeliveryHelicopter::MovingToTarget(Engine::Transform& endPoint) {
    if (!_isDead) {
        BeginMove(endPoint, nullptr);
    }
    return MovingSteps(Engine::Ref<DeliveryHelicopter>(*this));
}

// Static, holding a handle: the deliverer's routine awaits it, and the helicopter may be
// destroyed while it flies.
Engine::Routine DeliveryHelicopter::MovingSteps(Engine::Ref<DeliveryHelicopter> self) {
    while (true) {
        // Resolved anew each frame, because a pointer kept across the wait could dangle.
        const DeliveryHelicopter* helicopter = self.Get();
        if (!helicopter || helicopter->_isDead || helicopter->_hasArrived) {
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void DeliveryHelicopter::MoveToTarget(Engine::Transform& presetTargetPoint,
                                      std::function<void(DeliveryHelicopter&)> action) {
    if (_isDead) {
        return;
    }
    BeginMove(presetTargetPoint, std::move(action));
}

void DeliveryHelicopter::SpawnGroup() {
    if (_isDead || _isUnloading) {
        return;
    }
    if (!_spawner.IsAlive()) {
        Engine::Log::Warning("DeliveryHelicopter '{0}' cannot unload: its spawner is gone", Name());
        return;
    }
    // Set before the routine starts, so that a routine finishing at once is not marked as
    // unloading afterwards.
    _isUnloading = true;
    StartCoroutine(Unloading());
}

Engine::Routine DeliveryHelicopter::Unloading() {
    if (Spawner* spawner = _spawner.Get()) {
        // The routine runs on this helicopter, so its death (which stops its routines)
        // stops the unloading between two units.
        co_await spawner->SpawningGroup(_actorGroup, [this] { SetLeftUnits(_leftUnits - 1); });
    }
    _isUnloading = false;
}

void DeliveryHelicopter::Die() {
    if (_isDead) {
        return;
    }
    _isDead = true;
    // Stopping the routines cuts Unloading off before its last line, so the flag is cleared here.
    _isUnloading = false;
    _arrivalAction = nullptr;
    StopAllCoroutines();
    Died.Raise(*this);
    if (Movement::MovementToTarget* movement = _movement.Get()) {
        movement->StopMove();
    }
    if (Actors::HelicopterDeathAnimation* death = _deathAnimation.Get()) {
        death->PlayDeathAnimation();
    }
}

void DeliveryHelicopter::OnDestroy() {
    // The followed component is used, not the wired one, because the subscription id belongs to
    // it.
    if (Damage::DamageableLight* damageable = _followedDamageable.Get()) {
        damageable->OnDeath.Unsubscribe(_deathSubscription);
    }
    if (Movement::MovementToTarget* movement = _followedMovement.Get()) {
        movement->OnTargetReached.Unsubscribe(_arrivalSubscription);
    }
    if (!_isDead) {
        _isDead = true;
        Died.Raise(*this);
    }
}

} // namespace Rampart::Combat::Enemies
