#include "battle/buffs/BuffView.h"

#include "battle/buffs/IBuffHolder.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementBehaviourBase.h"
#include "combat/props/GroundChecker.h"
#include "engine/log/Contract.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace Rampart::Battle::Buffs {

void BuffView::Init(IBuffHolder& holder) {
    auto* component = dynamic_cast<Engine::Component*>(&holder);
    if (component == nullptr) {
        Engine::ContractFailed(
            "'{0}': BuffView::Init refused: the holder is not a component; give the crate its "
            "BuffSpawner",
            Name());
        return;
    }
    ReleaseSubscriptions();
    _holder = Engine::Ref<Engine::Component>(component);
    if (Combat::Damage::DamageableLight* damageable = _damageable.Get()) {
        _followedDamageable = _damageable;
        _deathSubscription = damageable->OnDeath.Subscribe([this] { OnShot(); });
    }
    if (Combat::Props::GroundChecker* checker = _groundChecker.Get()) {
        _followedGroundChecker = _groundChecker;
        _landedSubscription = checker->Landed.Subscribe([this] { OnLanded(); });
    }
}

void BuffView::OnShot() {
    // Shot and landed in one frame: the first decides.
    if (_done) {
        return;
    }
    _done = true;
    if (auto* holder = dynamic_cast<IBuffHolder*>(_holder.Get())) {
        holder->BuffHit(*this);
    }
    if (_destroyEffect.IsSet()) {
        Engine::Instantiate(_destroyEffect, GetTransform().Position(), Engine::Quaternion::Identity());
    }
    Engine::Object::Destroy(GetSceneObject());
}

void BuffView::OnLanded() {
    if (_done) {
        return;
    }
    _done = true;
    if (Combat::Movement::MovementBehaviourBase* movement = _movement.Get()) {
        movement->StopMove();
    }
    Engine::Object::Destroy(GetSceneObject());
}

void BuffView::OnDestroy() {
    ReleaseSubscriptions();
}

void BuffView::ReleaseSubscriptions() {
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

} // namespace Rampart::Battle::Buffs
