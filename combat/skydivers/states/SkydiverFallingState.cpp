/*
 * Chooses on entry between killing the skydiver outright and lowering it to height 0 over several
 * frames. The lowering runs as a routine held by _fall, so leaving the state ends it, and a
 * completed descent hands over to GetUp.
 */
#include "combat/skydivers/states/SkydiverFallingState.h"

#include "battle/tower/BattleFieldConfig.h"
#include "combat/damage/DamageableLight.h"
#include "combat/movement/DirectMovementBehaviour.h"
#include "combat/props/GroundChecker.h"
#include "combat/skydivers/SkydiverStateManager.h"
#include "core/animation/UnitAnimatorController.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace Rampart::Combat::Skydivers {
namespace {

// Squared: the fall ends within 0.1 units of the ground.
constexpr float LandedDistanceSquared = 0.01f;

} // namespace

void SkydiverFallingState::EnterState() {
    _groundChecker.SetEnabled(false);
    if (_skydiver.Position().y > Battle::Tower::BattleFieldConfig::Instance().SafeHeight) {
        // The death runs inside this change and ends in Die.
        _damageable.Kill();
        // The state has already been left, so a fall started now would have no later ExitState to
        // stop it.
        return;
    }
    _fall.Start(_stateManager, [this](Engine::CancellationToken token) { return PlayFlying(token); });
}

void SkydiverFallingState::ExitState() {
    _fall.Stop();
}

Engine::Routine SkydiverFallingState::PlayFlying(Engine::CancellationToken token) {
    _animator.PlayFly();
    _movement.StopMove();
    const Engine::Vector3 start = _skydiver.Position();
    const Engine::Vector3 end{start.x, 0.0f, start.z};
    while ((_skydiver.Position() - end).SqrMagnitude() > LandedDistanceSquared) {
        // MoveTowards does not overshoot, so a long frame ends at height 0 exactly. From 1.6 units
        // at speed 3, the loop ends after about half a second.
        _skydiver.SetPosition(Engine::Vector3::MoveTowards(
            _skydiver.Position(), end, _settings.FallingSpeed * Engine::Time::DeltaTime()));
        co_await Engine::NextFrame();
        if (token.IsCancellationRequested()) {
            co_return;
        }
    }
    _stateManager.ChangeState(SkydiverStates::GetUp);
}

} // namespace Rampart::Combat::Skydivers
