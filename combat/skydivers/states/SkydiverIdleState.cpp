/*
 * Ties the detector's enabled flag to the time this state is current and polls it each tick for a
 * living target.
 */
#include "combat/skydivers/states/SkydiverIdleState.h"

#include "combat/skydivers/LivingTarget.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "core/animation/UnitAnimatorController.h"

namespace Rampart::Combat::Skydivers {

void SkydiverIdleState::EnterState() {
    _animator.PlayAnimation(Core::Animation::UnitAnimatorController::AnimType::ParashuteIdle);
    _enemyDetector.SetEnabled(true);
    _enemyDetector.TryFindTarget();
}

void SkydiverIdleState::ExitState() {
    _enemyDetector.SetEnabled(false);
}

void SkydiverIdleState::Tick() {
    // A target found during EnterState is acted on here, not inside the entry.
    if (LivingTarget(_enemyDetector)) {
        _stateManager.ChangeState(SkydiverStates::Attack);
    }
}

} // namespace Rampart::Combat::Skydivers
