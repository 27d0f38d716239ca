/*
 * Keeps a skydiver shooting at a living target until none is left. Entering picks a target and
 * starts a routine that repeats the attack animation, whose event calls Fire for the actual shots.
 * The routine and Fire share only the state's fields, so a target can be replaced mid-animation
 * without restarting the loop. When no target can be found the state asks the manager for Idle,
 * and ExitState then undoes the subscription, the callback and the routine.
 */
#include "combat/skydivers/states/SkydiverAttackState.h"

#include "combat/actors/SkydiverConfig.h"
#include "combat/damage/DamageableLight.h"
#include "combat/props/EnemyDetector.h"
#include "combat/skydivers/LivingTarget.h"
#include "combat/skydivers/Skydiver.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "core/animation/UnitAnimatorController.h"
#include "core/effects/SyncTransforms.h"

#include <algorithm>

namespace Rampart::Combat::Skydivers {

SkydiverAttackState::SkydiverAttackState(Props::EnemyDetector& enemyDetector,
                                         Core::Animation::UnitAnimatorController& animator,
                                         Core::Effects::SyncTransforms* syncFocusPoint,
                                         Weapons::WeaponBehaviour& weaponBehaviour,
                                         SkydiverStateManager& stateManager, Skydiver& model)
    : _enemyDetector(enemyDetector), _animator(animator), _syncFocusPoint(syncFocusPoint),
      _weaponBehaviour(weaponBehaviour), _stateManager(stateManager), _model(model) {}

SkydiverAttackState::~SkydiverAttackState() {
    // The target outlives the skydiver often enough: its death must not reach a freed state.
    ReleaseTarget();
}

Damage::DamageableLight* SkydiverAttackState::Target() const {
    return _target.Get();
}

const Actors::SkydiverConfig& SkydiverAttackState::Config() const {
    return *_model.Config();
}

void SkydiverAttackState::EnterState() {
    _isCurrent = true;
    // With no target, the change to Idle runs this state's ExitState before it returns. Leaving at
    // once keeps the loop from starting in a state that is no longer current.
    if (!SetTarget()) {
        _stateManager.ChangeState(SkydiverStates::Idle);
        return;
    }
    if (_syncFocusPoint) {
        _syncFocusPoint->SetTransform(&_target.Get()->CenterBody());
    }
    _attackLoop.Start(_stateManager,
                      [this](Engine::CancellationToken token) { return AttackingTask(token); });
}

// Also runs after an entry that found no target, when there is no callback to remove. Clearing the
// flag first makes Fire refuse any animation event that still arrives.
void SkydiverAttackState::ExitState() {
    _isCurrent = false;
    ReleaseTarget();
    _enemyDetector.SetEnabled(true);
    // The animator is shared, so its callbacks are removed only if they are still the ones
    // installed here. Resetting them blindly could wipe out a set that other code has put in
    // since.
    if (_installedCallbacks && _animator.EventCallbacks == _installedCallbacks) {
        _animator.EventCallbacks.reset();
    }
    _installedCallbacks.reset();
    _attackLoop.Stop();
}

void SkydiverAttackState::Tick() {
    const Damage::DamageableLight* target = _target.Get();
    // Catches a target that disappeared or died without its death event reaching this state.
    if (!target || !target->IsAlive()) {
        Target_OnDeath();
    }
}

// Drops the old target before looking for a new one, so at most one death subscription is held.
// Returns false, with no target set, when the detector offers nobody alive.
bool SkydiverAttackState::SetTarget() {
    ReleaseTarget();
    Damage::DamageableLight* target = LivingTarget(_enemyDetector);
    if (!target) {
        return false;
    }
    _target = target;
    _targetDeathSubscription = target->OnDeath.Subscribe([this] { Target_OnDeath(); });
    return true;
}

// Can be called repeatedly: with no target left it only resets fields that are already clear. A
// target that no longer exists is not unsubscribed from.
void SkydiverAttackState::ReleaseTarget() {
    if (Damage::DamageableLight* target = _target.Get()) {
        target->OnDeath.Unsubscribe(_targetDeathSubscription);
    }
    _target.Reset();
    _targetDeathSubscription = 0;
}

// The focus point stays on the first target: only entering the state sets it.
void SkydiverAttackState::Target_OnDeath() {
    ReleaseTarget();
    // The detector searches again before SetTarget reads it, giving it the chance to move on from
    // the dead target.
    _enemyDetector.TryFindTarget();
    if (!SetTarget()) {
        _stateManager.ChangeState(SkydiverStates::Idle);
    }
}

// Called by the animation's attack event, which can arrive when the state has been left, the
// target is gone or the weapon is not ready; the shot is then skipped and the loop carries on.
void SkydiverAttackState::Fire() {
    const Damage::DamageableLight* target = _target.Get();
    if (!_isCurrent || !target || !_weaponBehaviour.CanShooting()) {
        return;
    }
    const Actors::SkydiverConfig& config = Config();
    Weapons::WeaponBehaviour::ShootInfo info;
    info.Target = &target->CenterBody();
    info.AmmoConfig = &config.AmmoConfig;
    info.TeamData = _model.TeamData();
    info.DelayBetweenShoots = config.DelayBetweenShoots.Value();
    info.DelayInShootQueue = 0.0f;
    info.SpreadRange = config.FireSpread;
    _weaponBehaviour.TryShoot(info);
}

bool SkydiverAttackState::AttackEnded() const {
    // NormalizedTime is 0 at the start of the animation and 1 after one full pass, so 0.5 is still
    // attacking. Layer 0 is the one read, hence the check that a layer exists.
    const Engine::Animator* animator = _animator.Animator();
    // Without an animator nothing would ever reach the end.
    return !animator || !animator->Controller() || animator->LayerCount() == 0 ||
           animator->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f;
}

// The salvo's callback is installed with the first attack and serves every later one,
// and the loop waits for each attack's end on its own frame: once the state is entered,
// an attack allocates nothing.
Engine::Routine SkydiverAttackState::AttackingTask(Engine::CancellationToken token) {
    using AnimType = Core::Animation::UnitAnimatorController::AnimType;
    _animator.PlayAnimation(AnimType::Attack, {{Misc::AnimatorEventListener::AnimEvent::Attack, [this] {
                                                    Fire();
                                                }}});
    // Kept so that ExitState can tell whether the animator still holds this set.
    _installedCallbacks = _animator.EventCallbacks;
    while (true) {
        // The attack plays at least into the next frame.
        co_await Engine::NextFrame();
        {
            Engine::WaitUntil ended([this] { return AttackEnded(); });
            co_await ended;
        }
        // Checked after the waits because the state may have been left meanwhile, and going on
        // would start an attack for a state no longer current.
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // Whole milliseconds, as the shooting rhythm was tuned with; counted in real time.
        const int milliseconds = std::max(0, static_cast<int>(Config().DelayBetweenShoots.Value() * 1000.0f));
        // The fraction of a millisecond is cut off: a delay of 1.2345 s waits 1.234 s, and a
        // negative one waits 0.
        co_await Engine::WaitForSecondsRealtime(static_cast<float>(milliseconds) / 1000.0f);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        // Needs no new callback even after a change of target, since Fire reads the target when
        // the event arrives.
        _animator.PlayAnimation(AnimType::Attack);
    }
}

} // namespace Rampart::Combat::Skydivers
