/*
 * Turns two events, the hittable's death and the ground checker's landing, into one outcome for
 * the derived drop. FollowFall subscribes to both, Decide lets the first through, and OnDestroy or
 * the next FollowFall unsubscribes.
 */
#include "battle/drops/FallingDrop.h"

#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementBehaviourBase.h"
#include "combat/props/GroundChecker.h"

namespace Rampart::Battle::Drops {

void FallingDrop::FollowFall() {
    ReleaseSubscriptions();
    if (Combat::Damage::DamageableLight* damageable = _damageable.Get()) {
        _followedDamageable = _damageable;
        _deathSubscription = damageable->OnDeath.Subscribe([this] { Decide(true); });
    }
    if (Combat::Props::GroundChecker* checker = _groundChecker.Get()) {
        _followedGroundChecker = _groundChecker;
        _landedSubscription = checker->Landed.Subscribe([this] { Decide(false); });
    }
}

void FallingDrop::StopMovement() {
    if (Combat::Movement::MovementBehaviourBase* movement = _movement.Get()) {
        movement->StopMove();
    }
}

void FallingDrop::Decide(bool shot) {
    if (_done) {
        return;
    }
    // Set before the handler runs, so an event raised from inside it is ignored. FollowFall does
    // not clear it: a decided drop stays decided.
    _done = true;
    if (shot) {
        OnShot();
    } else {
        OnLanded();
    }
}

void FallingDrop::OnDestroy() {
    ReleaseSubscriptions();
}

void FallingDrop::ReleaseSubscriptions() {
    // Uses the references kept at subscription, because the public ones may point elsewhere by
    // now.
    if (Combat::Damage::DamageableLight* damageable = _followedDamageable.Get()) {
        damageable->OnDeath.Unsubscribe(_deathSubscription);
    }
    if (Combat::Props::GroundChecker* checker = _followedGroundChecker.Get()) {
        checker->Landed.Unsubscribe(_landedSubscription);
    }
    _followedDamageable.Reset();
    _followedGroundChecker.Reset();
    _deathSubscription = 0;
    _landedSubscription = 0;
}

} // namespace Rampart::Battle::Drops
