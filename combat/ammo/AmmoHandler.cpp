/*
 * Runs one projectile from launch to removal. Fire copies the numbers and opens the flight; from
 * then on Update counts down its life while trigger and collision callbacks both lead to
 * OnContact. An accepted hit goes through TryDealDamage and HitTarget, an expired life goes
 * straight to Remove without an effect. The flag _isFlying gates both routes, so whichever ends
 * the flight first shuts out the other.
 */
#include "combat/ammo/AmmoHandler.h"

#include "battle/tower/BattleFieldConfig.h"
#include "combat/ammo/AmmoConfig.h"
#include "combat/ammo/HitBodies.h"
#include "combat/damage/DamageUtils.h"
#include "combat/damage/HitData.h"
#include "combat/damage/TeamData.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "core/physics/PhysicsUtils.h"
#include "core/pools/BulletPool.h"
#include "core/pools/EffectPool.h"
#include "core/pools/PoolHandler.h"
#include "core/visuals/TeamVisualSwitcher.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Time.h"
#include "meta/effects/EffectHandler.h"

#include <algorithm>
#include <stdexcept>

namespace Rampart::Combat::Ammo {

namespace {

using Core::Physics::PhysicsUtils;

// A projectile without team data counts as Neitral, so it never takes the floor branch of
// OnContact.
Damage::Team SideOf(const Damage::TeamData* teamData) {
    return teamData ? teamData->Team : Damage::Team::Neitral;
}

} // namespace

void AmmoHandler::Awake() {
    _destroyTime = Battle::Tower::BattleFieldConfig::Instance().DestroyTime;
    // Waiting projectiles (in a muzzle, in a pool, just made) stand still until fired.
    if (auto* movement = _movement.Get()) {
        movement->StopMove();
    }
}

// Resets whatever the previous flight left behind, since a pooled projectile is fired again and
// again. The team data is kept as a pointer and not copied, so it has to outlive the flight.
void AmmoHandler::Fire(Engine::Vector3 dir, const AmmoConfig& config, const Damage::TeamData* teamData,
                       int level) {
    if (auto* movement = _movement.Get()) {
        movement->SetEnabled(true);
        movement->SetDirection(dir);
        movement->StartMove();
        movement->SetSpeed(config.MovementSpeed.Value());
    }
    _damageDealed = false;
    _damage = config.Damage.Value();
    _aoeRadius = config.AOERadius.Value();
    _hasHitEffect = config.HasHitEffect;
    _effectFromPool = config.EffectFromPool;
    _hitEffect = config.HitEffect;
    _effectPoolName = config.EffectPoolName;
    _hasConfig = true;
    SetVisualLevel(level);
    SetTeamData(teamData);
    _lifeLeft = _destroyTime;
    // Set last, so a contact or Update that comes while the launch is still being set up is
    // ignored.
    _isFlying = true;
}

void AmmoHandler::SetVisualLevel(int level) {
    if (auto* switcher = _teamVisualSwitcher.Get()) {
        switcher->SetVisualLevel(level);
        if (_teamData) {
            switcher->SwitchVisual(*_teamData);
        }
    }
}

// Ids start at 1 and are not handed out again after an unsubscribe, so 0 can stand for an empty
// handler that was not added.
int AmmoHandler::SubscribeTeamChanged(TeamChangedHandler handler) {
    if (!handler) {
        return 0;
    }
    _teamChanged.push_back({++_lastSubscriberId, std::move(handler)});
    return _lastSubscriberId;
}

void AmmoHandler::UnsubscribeTeamChanged(int id) {
    std::erase_if(_teamChanged, [id](const Subscriber& subscriber) { return subscriber.Id == id; });
}

void AmmoHandler::SetTeamData(const Damage::TeamData* teamData) {
    // Stored before the handlers run, so one that asks TeamData() already sees the new side.
    _teamData = teamData;
    // By index, and only those subscribed before the raise: a handler may subscribe or
    // unsubscribe while it runs.
    const std::size_t count = _teamChanged.size();
    for (std::size_t i = 0; i < count && i < _teamChanged.size(); ++i) {
        // Copied, because a handler that subscribes may make the vector reallocate, and one that
        // unsubscribes itself would otherwise destroy the function being run.
        const TeamChangedHandler handler = _teamChanged[i].Handler;
        handler(teamData);
    }
}

Engine::Vector3 AmmoHandler::Direction() const {
    return GetTransform().Forward();
}

void AmmoHandler::SetDirection(Engine::Vector3 direction) {
    if (auto* movement = _movement.Get()) {
        movement->SetDirection(direction);
    }
}

void AmmoHandler::Update() {
    if (!_isFlying) {
        return;
    }
    // With a destroy time of 3 and frames of 0.5 seconds, the sixth Update brings this to 0 and
    // ends the flight.
    _lifeLeft -= Engine::Time::DeltaTime();
    if (_lifeLeft <= 0.0f) {
        _isFlying = false;
        Remove();
    }
}

void AmmoHandler::OnTriggerEnter(Engine::Collider& other) {
    OnContact(other);
}

void AmmoHandler::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.Collider) {
        OnContact(*collision.Collider);
    }
}

void AmmoHandler::OnContact(Engine::Collider& other) {
    // Several colliders may report contact before the projectile is gone; after the first accepted
    // hit the rest stop here. This also covers projectiles waiting unfired.
    if (!_isFlying || _damageDealed || !_hasConfig) {
        return;
    }
    // Looked up by name once, at the first contact of any projectile, and kept for all later ones.
    static const int floorLayer = Engine::LayerMask::NameToLayer("Floor");
    const int otherLayer = other.GetSceneObject().Layer();
    if (SideOf(_teamData) == Damage::Team::Player && otherLayer == floorLayer) {
        HitTarget();
        return;
    }
    // Worked out anew for each contact, because a deflector may have changed the side since the
    // last one.
    if (!Damage::DamageUtils::GetEnemyLayers(_teamData).Contains(otherLayer)) {
        return;
    }
    // On a refusal no flag changes, so the flight goes on and the next contact is judged afresh.
    if (TryDealDamage(other)) {
        HitTarget();
    }
}

bool AmmoHandler::TryDealDamage(Engine::Collider& other) {
    const Engine::LayerMask mask = Damage::DamageUtils::GetEnemyLayers(_teamData);
    const Engine::Vector3 position = GetTransform().Position();
    const Engine::Vector3 normal = PhysicsUtils::GetHitNormal(position, GetTransform().Forward(), mask);
    Damage::HitData hit(this, position, normal);
    const Damage::IDamageParameter* parameters[] = {&hit};
    const int damage = Damage::DamageUtils::ToDamage(_damage);
    // Damage, side and mask are fixed before any damage is dealt. Should a body struck change this
    // projectile's side through SetTeamData, the rest of the explosion still counts for the side
    // that fired it.
    const Damage::Team side = SideOf(_teamData);

    // The body struck answers for the shot: one that refuses (a deflector) lets the
    // projectile fly on, area or not, so that it explodes at most once.
    if (!PhysicsUtils::TryDealSingleDamage(other, damage, side, mask, parameters)) {
        return false;
    }
    // A radius of 0 or less means a direct hit only.
    if (_aoeRadius <= 0.0f) {
        return true;
    }
    // Every other body in reach once, however many colliders it has there; refusals
    // among them do not undo the explosion.
    HitBodies struck;
    // The body hit directly has had its damage already, so it is entered first. If it has three
    // colliders in reach and a neighbour has two, damage is offered twice in all: once above and
    // once to the neighbour.
    struck.TryAdd(other);
    PhysicsUtils::OverlapSphereCastNonAlloc(position, _aoeRadius, mask, [&](Engine::Collider& inReach) {
        if (struck.TryAdd(inReach)) {
            PhysicsUtils::TryDealSingleDamage(inReach, damage, side, mask, parameters);
        }
    });
    return true;
}

// The effect comes first, while the projectile still stands at the point of the hit, and the flags
// are set before Remove gives the object away.
void AmmoHandler::HitTarget() {
    PlayHitEffect();
    _isFlying = false;
    _damageDealed = true;
    Remove();
}

void AmmoHandler::PlayHitEffect() {
    if (!_hasHitEffect) {
        return;
    }
    Meta::Effects::EffectHandler* effect = nullptr;
    try {
        if (_effectFromPool) {
            if (!Core::Pools::PoolHandler::HasPool(_effectPoolName)) {
                Engine::Log::Error("'{0}' has no hit-effect pool '{1}'", Name(), _effectPoolName);
                return;
            }
            effect = &Core::Pools::PoolHandler::Get<Meta::Effects::EffectHandler>(_effectPoolName);
        } else {
            if (!Engine::TemplateRegistry::Get().Has(_hitEffect)) {
                Engine::Log::Error("'{0}' has no hit-effect template '{1}'", Name(), _hitEffect);
                return;
            }
            effect = &Engine::InstantiateAs<Meta::Effects::EffectHandler>(Engine::Template{_hitEffect});
        }
    } catch (const std::invalid_argument& error) {
        // A pool of another type, or a template without an EffectHandler: the hit
        // stands, its effect is lost.
        Engine::Log::Error("'{0}': hit effect not shown: {1}", Name(), error.what());
        return;
    }
    // Tells the effect which way it was made, as AmmoConfig::GetInstance does for the projectile.
    effect->SetFromPool(_effectFromPool);
    // Placed before it plays, so that particles left in world space start at the hit.
    effect->GetTransform().SetPosition(GetTransform().Position());
    effect->Play();
}

// Movement is stopped first, so that a projectile back in its pool stands still until the next
// Fire. Handing it over is the last step, and callers do nothing with the projectile afterwards.
void AmmoHandler::Remove() {
    if (auto* movement = _movement.Get()) {
        movement->StopMove();
    }
    if (_fromPool) {
        Core::Pools::PoolHandler::Return<AmmoHandler>(*this);
        return;
    }
    Engine::Object::Destroy(GetSceneObject());
}

} // namespace Rampart::Combat::Ammo
