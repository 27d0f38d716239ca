#pragma once
// Enemies: the fight's enemy actors that are not built from blocks. The attack
// `Helicopter` patrols its path and fires at the block of the player's tower nearest to
// it; the transport `DeliveryHelicopter` carries a wave's unit group to a drop point
// for the actor deliverer; the raider, `Marauder`, walks toward the player and throws
// fire bottles at the first living thing of the other side it sees. Their templates are
// built in code (EnemyTemplates.h).
//
// Deaths: an actor reports its death to its spawner exactly once, whatever ends it (shot
// down, or destroyed alive with its scene), and pays its kill reward once, when shot.
//
// This folder owns the three enemies and their templates. It uses the engine's objects,
// physics, routines and animation, the actor base and configurations, the movers, the
// gun and ammunition, the hittable contract, the look-at effect, the animator helpers
// and triggers of core, the pools, the player marker, the player's tower (battle/tower)
// and the spawner a transport unloads through (battle/spawners). Main thread only.
//
// `Helicopter`: an attack helicopter. Its attack needs no routine: each frame while it
// has a target and its gun is free it starts the next attack (a salvo, then the gun's
// cooldown), so a fight of many helicopters allocates nothing per frame.

#include "combat/actors/ActorHolder.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Rampart::Battle::Tower {
class Tower;
}
namespace Rampart::Combat::Actors {
class HelicopterConfig;
class HelicopterDeathAnimation;
} // namespace Rampart::Combat::Actors
namespace Rampart::Combat::Movement {
class MovementByPath;
class Patrolling;
} // namespace Rampart::Combat::Movement
namespace Rampart::Core::Effects {
class LookAtTransform;
}

namespace Rampart::Combat::Enemies {

class Helicopter : public Actors::ActorHolder {
public:
    // Set in the editor.
    Engine::Ref<Movement::MovementByPath> _movement;
    Engine::Ref<Movement::Patrolling> _patrolling;
    Engine::Ref<Weapons::WeaponBehaviour> _weaponBehaviour;
    Engine::Ref<Core::Effects::LookAtTransform> _lookAtTransform;
    Engine::Ref<Actors::HelicopterDeathAnimation> _deathAnimation;

    // Health from the configuration (a HelicopterConfig), the gun on the helicopter's
    // side, the patrol's speed, turn and pause, the player's tower, then the first
    // target. A configuration of another kind, or a missing hittable, movement or gun,
    // is a broken contract: refused, and the helicopter stays idle.
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager,
              Core::Visuals::IVisualService& visualService) override;

    // The patrol's points, each shifted by `offset`; then StartMove sets off.
    void SetPath(const std::vector<Engine::Ref<Engine::Transform>>& points, Engine::Vector3 offset);
    void StartMove();

    bool IsDead() const { return _isDead; }
    bool IsAttacking() const { return _isAttack; }
    // The hittable of the module it fires at; null while it has none.
    Damage::DamageableLight* Target() const { return _target.Get(); }

    // Starts the next attack when the gun is free; a target that went away without a
    // death (destroyed, or its module sold) is replaced.
    void Update() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "Helicopter"; }

private:
    // Unless attacking or dead: the live module of the player's tower nearest to the
    // helicopter becomes the target. With none, it stays idle and keeps patrolling.
    void TryStartAttack();
    void StopAttack();
    void Retarget();
    void Die();

    const Actors::HelicopterConfig* _helicopterConfig = nullptr;
    Engine::Ref<Battle::Tower::Tower> _playerTower;
    Engine::Ref<Damage::DamageableLight> _target;
    bool _isAttack = false;
    bool _isDead = false;
    // The attack under way; filled when the target is chosen.
    Weapons::WeaponBehaviour::ShootInfo _shootInfo;
    // The hittables the subscriptions were made on.
    Engine::Ref<Damage::DamageableLight> _followedSelf;
    int _deathSubscription = 0;
    int _targetDeathSubscription = 0;
};

} // namespace Rampart::Combat::Enemies
