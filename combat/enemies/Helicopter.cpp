/*
 * Runs an attack helicopter from setup to death: it chooses the player's tower module to fire at,
 * keeps the gun busy and ends everything when its own hittable dies. Init must succeed first,
 * since it supplies the configuration, the tower and the death subscription. TryStartAttack picks
 * a target and fills _shootInfo, which Update hands to the gun whenever it can shoot. A target's
 * death event, or Update finding the target gone, leads through Retarget to the next choice.
 * _isAttack says that a target is held; _isDead, once set, bars new attacks and a second death.
 */
#include "combat/enemies/Helicopter.h"

#include "app/gamestate/Player.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/actors/HelicopterConfig.h"
#include "combat/actors/HelicopterDeathAnimation.h"
#include "combat/actors/KillRewards.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/MovementByPath.h"
#include "combat/movement/Patrolling.h"
#include "core/effects/LookAtTransform.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <limits>

namespace Rampart::Combat::Enemies {

void Helicopter::Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
                      Battle::Buffs::IBuffManager* buffManager,
                      Core::Visuals::IVisualService& visualService) {
    ActorHolder::Init(handler, std::move(actorConfig), buffManager, visualService);
    _helicopterConfig = dynamic_cast<const Actors::HelicopterConfig*>(Config());
    Damage::DamageableLight* damageable = Damageable();
    Movement::MovementByPath* movement = _movement.Get();
    Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get();
    if (!_helicopterConfig || !damageable || !movement || !weapon) {
        Engine::ContractFailed("Helicopter '{0}' refused to start: {1}", Name(),
                               !_helicopterConfig ? "its configuration is no HelicopterConfig"
                                                  : "wire its hittable, path movement and gun");
        // A null configuration also keeps TryStartAttack out, so no new attack begins after a
        // refusal.
        _helicopterConfig = nullptr;
        return;
    }
    SetupDamageable();
    // A repeated Init would otherwise leave the earlier subscription behind; it is removed from
    // the hittable it was made on, which need not be the one wired now.
    if (Damage::DamageableLight* followed = _followedSelf.Get()) {
        followed->OnDeath.Unsubscribe(_deathSubscription);
    }
    _deathSubscription = damageable->OnDeath.Subscribe([this] { Die(); });
    _followedSelf = *damageable;
    weapon->Init(damageable->TeamData());
    movement->SetSpeed(_helicopterConfig->MovementSpeed.Value());
    movement->SetAngularSpeed(_helicopterConfig->AngularSpeed);
    movement->SetStopTime(_helicopterConfig->DelayForPatrolling);
    const App::GameState::Player* player = App::GameState::Player::Instance().Get();
    // Without a player, or a tower on the player's own object, the reference stays empty and
    // TryStartAttack returns without a target.
    _playerTower = player ? player->GetSceneObject().GetComponent<Battle::Tower::Tower>() : nullptr;
    TryStartAttack();
}

void Helicopter::SetPath(const std::vector<Engine::Ref<Engine::Transform>>& points, Engine::Vector3 offset) {
    if (Movement::Patrolling* patrolling = _patrolling.Get()) {
        patrolling->SetPoints(points);
        patrolling->SetOffset(offset);
    }
}

void Helicopter::StartMove() {
    if (Movement::MovementByPath* movement = _movement.Get(); movement && !_isDead) {
        movement->StartMove();
    }
}

void Helicopter::TryStartAttack() {
    if (_isAttack || _isDead || !_helicopterConfig) {
        return;
    }
    const Battle::Tower::Tower* tower = _playerTower.Get();
    if (!tower) {
        return;
    }
    // Modules that died are passed over: the tower takes them out of its list, but a
    // module may be read between its death and its removal.
    const Engine::Vector3 here = GetTransform().Position();
    Damage::DamageableLight* nearest = nullptr;
    // Starting at infinity lets the first live module win; the strict comparison below keeps the
    // earlier one in the list when two are equally far.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Battle::Tower::TowerPart>& entry : tower->TowerParts()) {
        const Battle::Tower::TowerPart* part = entry.Get();
        Damage::DamageableLight* hittable = part ? part->Damageable() : nullptr;
        if (!hittable || !hittable->IsAlive()) {
            continue;
        }
        // Squared distances order the modules as real ones do and spare a square root: modules 3
        // and 4 away compare as 9 and 16, so the first is chosen.
        const float distance = (part->GetTransform().Position() - here).SqrMagnitude();
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = hittable;
        }
    }
    if (!nearest) {
        return;
    }
    _target = *nearest;
    // The id belongs to this target's event only, so it has to be used on _target before that
    // reference changes; StopAttack does both in that order.
    _targetDeathSubscription = nearest->OnDeath.Subscribe([this] { Retarget(); });
    if (Core::Effects::LookAtTransform* look = _lookAtTransform.Get()) {
        look->SetTarget(&nearest->GetTransform());
    }
    const Damage::DamageableLight* self = Damageable();
    _shootInfo.Target = nearest->CenterBody();
    // A pointer into the configuration, not a copy: the configuration has to live as long as
    // attacks may start.
    _shootInfo.AmmoConfig = &_helicopterConfig->AmmoConfig;
    _shootInfo.TeamData = self ? self->TeamData() : nullptr;
    _shootInfo.DelayBetweenShoots = _helicopterConfig->DelayBetweenShoots.Value();
    _shootInfo.DelayInShootQueue = 0.0f;
    _shootInfo.SpreadRange = _helicopterConfig->FireSpread;
    _shootInfo.AnimationSpeedBoost = 0.0f;
    _shootInfo.VisualLevel = 0;
    _isAttack = true;
}

// A salvo already under way ends as it would: only later attacks are not started.
void Helicopter::StopAttack() {
    if (Damage::DamageableLight* target = _target.Get()) {
        target->OnDeath.Unsubscribe(_targetDeathSubscription);
    }
    _targetDeathSubscription = 0;
    _target.Reset();
    _shootInfo.Target.Reset();
    _isAttack = false;
}

void Helicopter::Retarget() {
    if (_isDead) {
        return;
    }
    // The order matters: TryStartAttack returns at once while _isAttack is set, and it overwrites
    // the target and its subscription id.
    StopAttack();
    TryStartAttack();
}

void Helicopter::Update() {
    if (!_isAttack || _isDead) {
        return;
    }
    const Damage::DamageableLight* target = _target.Get();
    if (!target || !target->IsAlive()) {
        Retarget();
        return;
    }
    Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get();
    if (weapon && weapon->CanShooting()) {
        weapon->TryShoot(_shootInfo);
    }
}

void Helicopter::Die() {
    if (_isDead) {
        return;
    }
    // Set before anything else, so that a Retarget or a second Die set off by the steps below
    // returns at its guard.
    _isDead = true;
    StopAllCoroutines();
    StopAttack();
    if (Core::Effects::LookAtTransform* look = _lookAtTransform.Get()) {
        look->SetTarget(nullptr);
    }
    // A salvo under way ends with the helicopter: switched off, the gun fires no more.
    if (Weapons::WeaponBehaviour* weapon = _weaponBehaviour.Get()) {
        weapon->SetEnabled(false);
    }
    ReportDeath();
    if (Movement::MovementByPath* movement = _movement.Get()) {
        movement->StopMove();
    }
    if (Actors::HelicopterDeathAnimation* death = _deathAnimation.Get()) {
        death->PlayDeathAnimation();
    }
    if (_helicopterConfig) {
        Actors::KillRewards::Pay(_helicopterConfig->KillCost, GetTransform());
    }
}

void Helicopter::OnDestroy() {
    // The subscriptions capture this, so they must be gone before the object is; a hittable that
    // outlives it would otherwise call into a destroyed helicopter.
    if (Damage::DamageableLight* followed = _followedSelf.Get()) {
        followed->OnDeath.Unsubscribe(_deathSubscription);
    }
    StopAttack();
    // Gone alive with its scene: it still counts as one dead enemy, once.
    if (!_isDead) {
        ReportDeath();
    }
}

} // namespace Rampart::Combat::Enemies
