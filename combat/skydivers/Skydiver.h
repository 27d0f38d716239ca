#pragma once
// Skydivers: the parachuting soldiers among the enemy actors. A skydiver sinks along its
// movement under one or more parachutes and shoots at the player's side as soon as its
// detector sees a living object of it; when its last parachute is shot away it falls,
// to its death above the battle field's SafeHeight, else to the ground, where it gets
// up and goes on shooting; when its health runs out it dies into a ragdoll that sinks
// away. A deflection zone of the battle scene (`DeflectionTrigger` with the scene's
// `DeflectionHandler`) can turn its descent toward a landing zone.
//
// The skydiver's behaviour is its own small state machine (`SkydiverStateManager` over
// Idle, Attack, Fall, GetUp and Die); the timed steps of a state run as routines that
// leaving the state ends. `CanAttack` and `HasParachutes` let a scene-wired state
// machine ask about it. The template "Skydiver" (SkydiverTemplate.h) builds it.
//
// This folder owns those components and the template. It uses the engine's objects,
// physics, routines, animation and interface images, the actor base and configurations,
// the props (parachutes, detector, ground checker), weapons, movement, ragdoll, bars,
// animator helpers, transform effects and visuals, the battle-field configuration and
// the spawn places' boxes. Main thread only.
//
// `Skydiver`: the actor component on the template's root. It tells its spawner of its
// death exactly once, whatever ends it: shot, killed by its fall, or its object
// destroyed without dying (its scene unloaded), so that the fight's count of the living
// stays right.

#include "combat/actors/ActorHolder.h"
#include "combat/skydivers/SkydiverStates.h"
#include "combat/skydivers/states/SkydiverFallingState.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Rampart::Core::Animation {
class UnitAnimatorController;
}
namespace Rampart::Core::Effects {
class SyncTransforms;
}
namespace Rampart::Core::Visuals {
class VisualChanger;
}
namespace Rampart::Combat::Actors {
class SkydiverConfig;
}
namespace Rampart::Combat::Damage {
struct TeamData;
}
namespace Rampart::Combat::Movement {
class DirectMovementBehaviour;
}
namespace Rampart::Combat::Props {
class EnemyDetector;
class GroundChecker;
class Parachute;
} // namespace Rampart::Combat::Props
namespace Rampart::Combat::Weapons {
class WeaponBehaviour;
}

namespace Rampart::Combat::Skydivers {

class DeflectionHandler;
class SkydiverDeathHandler;
class SkydiverStateManager;

class Skydiver : public Actors::ActorHolder {
public:
    // Set in the editor.
    SkydiverFallingState::Settings _settings;
    Engine::Ref<SkydiverStateManager> _stateManager;
    Engine::Ref<Movement::DirectMovementBehaviour> _movement;
    Engine::Ref<Weapons::WeaponBehaviour> _weaponBehaviour;
    Engine::Ref<Props::EnemyDetector> _enemyDetector;
    Engine::Ref<Props::GroundChecker> _groundChecker;
    // The focus point that follows the attacked target; may be unset.
    Engine::Ref<Core::Effects::SyncTransforms> _syncTransforms;
    Engine::Ref<Core::Animation::UnitAnimatorController> _animator;
    Engine::Ref<SkydiverDeathHandler> _deathHandler;
    // The parachutes still attached.
    std::vector<Engine::Ref<Props::Parachute>> _parachutes;
    // May be unset: the skydiver keeps the template's look.
    Engine::Ref<Core::Visuals::VisualChanger> _visualChanger;

    Skydiver();
    ~Skydiver() override;

    // Called once by the skydiver spawner right after making the object, with the copy
    // of a SkydiverConfig that the enemy buffs were applied to and the scene's deflection
    // handler (may be null: the skydiver then ignores deflection zones). Sets up health,
    // the states (entering Idle), the parachutes, gun, detector, speed, landing and look.
    //
    // A configuration of another kind, or a template without the parts a skydiver needs,
    // is a broken contract: refused with the error logged, and the skydiver reports its
    // death and removes itself, so that it neither lingers nor holds up the fight.
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager, Core::Visuals::IVisualService& visualService,
              DeflectionHandler* deflectionHandler);
    // The actor base's entry, for spawners that know no deflection handler: the above
    // without one, so a skydiver made by any spawner comes out whole.
    void Init(Actors::IActorsHandler& handler, std::unique_ptr<Actors::ActorConfig> actorConfig,
              Battle::Buffs::IBuffManager* buffManager,
              Core::Visuals::IVisualService& visualService) override;

    bool HasParachutes() const;
    // Of the skydiver's hittable; null without one.
    const Damage::TeamData* TeamData() const;
    // The configuration given to Init; null before.
    Actors::SkydiverConfig* Config() const { return _config; }
    SkydiverStates CurrentState() const;

    // The deflection zone's entry: the descent turns toward the landing zone of its side
    // (straight down within its depth range) at the same speed.
    void BeginDeflection();

    // Every attached parachute is detached and destroyed at once, without its Destroyed
    // event. Also the death handler's first step.
    void DestroyParachutes();

    void OnDestroy() override;

    std::string TypeName() const override { return "Skydiver"; }

private:
    // The name of the first part a skydiver cannot do without that the template lacks;
    // null when it has them all.
    const char* MissingPart() const;
    void Refuse();
    void BuildStates();
    void InitParachutes(int hp);
    void Unsubscribe();
    void ReleaseParachutes();

    void Parachute_Destroyed(Props::Parachute& parachute);
    void OnLanded();
    void Damageable_OnDeath();

    Actors::SkydiverConfig* _config = nullptr;
    Engine::Ref<DeflectionHandler> _deflectionHandler;

    // What Init subscribed to, so that a second Init or the object's end releases it.
    Engine::Ref<Damage::DamageableLight> _followedDamageable;
    int _deathSubscription = 0;
    Engine::Ref<Props::GroundChecker> _followedGroundChecker;
    int _landedSubscription = 0;
    // One per entry of _parachutes.
    std::vector<int> _parachuteSubscriptions;
};

} // namespace Rampart::Combat::Skydivers
