#pragma once
// `SkydiverAttackState`: shooting at the detector's target. The attack loop plays the
// attack animation, whose "Attack" event fires a salvo of the gun, then waits the
// configuration's DelayBetweenShoots, again and again while the state lasts. When the
// target dies (or is gone) the skydiver looks for another living one and goes back to
// Idle when there is none.
//
// Leaving the state ends the loop (and with it the wait for the animation), drops the
// subscription to the target's death and the animation's callbacks, so nothing of an
// attack reaches a skydiver that has moved on. Once the state is entered, an attack
// allocates nothing: the callbacks are installed with the first one.

#include "combat/skydivers/states/State.h"
#include "combat/skydivers/states/StateRoutine.h"
#include "core/animation/AnimatorController.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"

#include <memory>

namespace Rampart::Core::Animation {
class UnitAnimatorController;
}
namespace Rampart::Core::Effects {
class SyncTransforms;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Combat::Props {
class EnemyDetector;
}
namespace Rampart::Combat::Weapons {
class WeaponBehaviour;
}
namespace Rampart::Combat::Actors {
class SkydiverConfig;
}

namespace Rampart::Combat::Skydivers {

class Skydiver;
class SkydiverStateManager;

class SkydiverAttackState : public ::Core::Actors::Runtime::States::State {
public:
    // `syncFocusPoint` may be null (a template without a focus point).
    SkydiverAttackState(Props::EnemyDetector& enemyDetector,
                        Core::Animation::UnitAnimatorController& animator,
                        Core::Effects::SyncTransforms* syncFocusPoint,
                        Weapons::WeaponBehaviour& weaponBehaviour, SkydiverStateManager& stateManager,
                        Skydiver& model);
    ~SkydiverAttackState() override;
    SkydiverAttackState(const SkydiverAttackState&) = delete;
    SkydiverAttackState& operator=(const SkydiverAttackState&) = delete;

    // Takes the detector's living target and starts the loop; back to Idle when there is
    // none.
    void EnterState() override;
    void ExitState() override;
    // A target that was destroyed without dying (removed from its tower) counts as dead.
    void Tick() override;

    // The animation event: one salvo when the gun is ready; dropped while it cools down
    // or fires, or when the state is not current.
    void Fire();

    // The target under attack; null when none.
    Damage::DamageableLight* Target() const;

private:
    const Actors::SkydiverConfig& Config() const;
    // The detector's living target becomes the attacked one; false when there is none.
    bool SetTarget();
    void ReleaseTarget();
    // The attacked target died or is gone: another one, or Idle.
    void Target_OnDeath();
    // The attack animation has played to its end (or there is no animator to play it).
    bool AttackEnded() const;
    Engine::Routine AttackingTask(Engine::CancellationToken token);

    Props::EnemyDetector& _enemyDetector;
    Core::Animation::UnitAnimatorController& _animator;
    Core::Effects::SyncTransforms* _syncFocusPoint;
    Weapons::WeaponBehaviour& _weaponBehaviour;
    SkydiverStateManager& _stateManager;
    Skydiver& _model;

    Engine::Ref<Damage::DamageableLight> _target;
    int _targetDeathSubscription = 0;
    StateRoutine _attackLoop;
    // The callbacks this state gave the animator, so that leaving takes back only its own.
    std::shared_ptr<const Core::Animation::AnimatorController::Callbacks> _installedCallbacks;
    bool _isCurrent = false;
};

} // namespace Rampart::Combat::Skydivers
