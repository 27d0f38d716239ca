/*
 * Runs two things side by side: the GetUp routine waits for the animation and picks the next
 * state, while Tick turns the skydiver toward the target captured on entry. ExitState has to undo
 * both, whichever way the state ends.
 */
#include "combat/skydivers/states/SkydiverGetUpState.h"

#include "combat/damage/DamageableLight.h"
#include "combat/skydivers/LivingTarget.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "core/animation/UnitAnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

#include <utility>

namespace Rampart::Combat::Skydivers {

void SkydiverGetUpState::EnterState() {
    Damage::DamageableLight* target = LivingTarget(_enemyDetector);
    _targetTr = target ? &target->GetTransform() : nullptr;
    _getUp.Start(_stateManager, [this](Engine::CancellationToken token) { return GetUp(token); });
}

void SkydiverGetUpState::ExitState() {
    // This routine was started on the animator, so stopping _getUp alone would not stop it.
    if (_getUpAnimation) {
        _animator.StopCoroutine(std::exchange(_getUpAnimation, Engine::RoutineHandle{}));
    }
    // Also ends the wait for the animation, so a skydiver that died getting up stays dead.
    _getUp.Stop();
    _targetTr.Reset();
}

void SkydiverGetUpState::Tick() {
    const Engine::Transform* target = _targetTr.Get();
    if (!target) {
        return;
    }
    const Engine::Vector3 own = _skydiverTr.Position();
    const Engine::Vector3 toTarget = target->Position() - own;
    const Engine::Vector3 direction{toTarget.x, 0.0f, toTarget.z};
    // A target straight above or below gives no horizontal direction to look along.
    if (direction.SqrMagnitude() <= 0.0f) {
        return;
    }
    // At 360 degrees per second a 0.02 s frame turns at most 7.2 degrees.
    _skydiverTr.SetRotation(Engine::Quaternion::RotateTowards(_skydiverTr.Rotation(),
                                                              Engine::Quaternion::LookRotation(direction),
                                                              TurnSpeed * Engine::Time::DeltaTime()));
}

Engine::Routine SkydiverGetUpState::GetUp(Engine::CancellationToken token) {
    const Engine::RoutineHandle animation = _animator.StartCoroutine(
        _animator.PlayAndWait(Core::Animation::UnitAnimatorController::AnimType::GetUp, {}));
    _getUpAnimation = animation;
    co_await animation;
    // Cleared before the state change, so ExitState does not stop an animation that has finished.
    _getUpAnimation = {};
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // Asks the detector again, since the target faced during the animation may have died
    // meanwhile.
    _stateManager.ChangeState(LivingTarget(_enemyDetector) ? SkydiverStates::Attack : SkydiverStates::Idle);
}

} // namespace Rampart::Combat::Skydivers
