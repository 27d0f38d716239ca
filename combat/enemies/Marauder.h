#pragma once
// `Marauder`: the raider. It walks toward the player (its movement searches for the
// player's object, shifted by the offset its spawner gives it), and stops at the first
// living object of another side that comes into its view sphere, shield bubbles
// excepted, to throw fire bottles at it until it or its target dies; then it looks for
// the next target in view, or walks on. It dies into its ragdoll, which sinks away,
// and then destroys itself.
//
// A bottle leaves the hand along (target's centre − hand), not normalised, so it
// reaches where the target's centre was after 1 / the ammunition's speed seconds,
// whatever the distance. Bottles come from the pool "MolotovPool"; one already thrown
// lands and hurts also when the raider dies meanwhile.
//
// The attack is one routine per target that plays the throw, waits for the throw to
// end and for the pause between throws: the throw's callback is installed once per
// target, so a throw allocates nothing.

#include "combat/actors/ActorHolder.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"

#include <string>
#include <string_view>

namespace Engine {
class SphereCollider;
class Transform;
} // namespace Engine
namespace Rampart::Combat::Actors {
class ActorDeathAnimation;
class FiringActorConfig;
} // namespace Rampart::Combat::Actors
namespace Rampart::Combat::Movement {
class MovementToTarget;
}
namespace Rampart::Core::Animation {
class UnitAnimatorController;
}
namespace Rampart::Core::Triggers {
class DamageableTrigger;
}

namespace Rampart::Combat::Enemies {

class Marauder : public Actors::ActorHolder {
public:
    static constexpr std::string_view MolotovPoolName = "MolotovPool";

    // Set in the editor.
    Engine::Ref<Movement::MovementToTarget> _movement;
    Engine::Ref<Core::Animation::UnitAnimatorController> _animator;
    Engine::Ref<Engine::SphereCollider> _viewCollider;
    Engine::Ref<Core::Triggers::DamageableTrigger> _triggerCollider;
    // Where bottles leave the hand.
    Engine::Ref<Engine::Transform> _shootPoint;
    Engine::Ref<Actors::ActorDeathAnimation> _actorDeathAnimation;

    // Health from the configuration (a FiringActorConfig), the enemies' side, walking
    // speed and view radius from the configuration, then walking. A configuration of
    // another kind, or a missing hittable or movement, is a broken contract: refused.
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager,
              Core::Visuals::IVisualService& visualService) override;

    // What its walk adds to its target's position.
    void SetOffset(Engine::Vector3 offset);

    bool IsDead() const { return _isDead; }
    bool IsAttacking() const { return _isAttack; }
    Damage::DamageableLight* Target() const { return _target.Get(); }

    // The movement starts walking at its own first frame; a raider that stopped to
    // attack (or died) before then stays where it is.
    void Start() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "Marauder"; }

private:
    void StartWalking();
    // Unless attacking or dead: the first object in view that is alive, of another side
    // and not a shield bubble becomes the target; with none, it walks on.
    void TryStartAttack();
    void StopAttack();
    void Retarget();
    Engine::Routine Attack();
    bool ThrowEnded() const;
    void ThrowBottle();
    void Die();

    const Actors::FiringActorConfig* _firingActorConfig = nullptr;
    bool _isDead = false;
    bool _isAttack = false;
    Engine::Ref<Damage::DamageableLight> _target;
    Engine::RoutineHandle _attackRoutine;
    // The components the subscriptions were made on.
    Engine::Ref<Damage::DamageableLight> _followedSelf;
    Engine::Ref<Core::Triggers::DamageableTrigger> _followedTrigger;
    int _deathSubscription = 0;
    int _viewSubscription = 0;
    int _targetDeathSubscription = 0;
};

} // namespace Rampart::Combat::Enemies
