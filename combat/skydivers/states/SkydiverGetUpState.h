#pragma once
// `SkydiverGetUpState`: on the ground after a fall, the skydiver plays its get-up
// animation while it turns (horizontally only) toward its target, then attacks it. A
// skydiver with no living target when the animation ends goes back to Idle to look for
// one instead.

#include "combat/skydivers/states/State.h"
#include "combat/skydivers/states/StateRoutine.h"
#include "engine/objects/Ref.h"
#include "engine/routines/RoutineScheduler.h"

namespace Engine {
class Transform;
}
namespace Rampart::Core::Animation {
class UnitAnimatorController;
}
namespace Rampart::Combat::Props {
class EnemyDetector;
}

namespace Rampart::Combat::Skydivers {

class SkydiverStateManager;

class SkydiverGetUpState : public ::Core::Actors::Runtime::States::State {
public:
    // Degrees per second of the turn toward the target.
    static constexpr float TurnSpeed = 360.0f;

    SkydiverGetUpState(Core::Animation::UnitAnimatorController& animator, SkydiverStateManager& stateManager,
                       Props::EnemyDetector& enemyDetector, Engine::Transform& skydiverTr)
        : _animator(animator), _stateManager(stateManager), _enemyDetector(enemyDetector),
          _skydiverTr(skydiverTr) {}

    void EnterState() override;
    void ExitState() override;
    void Tick() override;

private:
    Engine::Routine GetUp(Engine::CancellationToken token);

    Core::Animation::UnitAnimatorController& _animator;
    SkydiverStateManager& _stateManager;
    Props::EnemyDetector& _enemyDetector;
    Engine::Transform& _skydiverTr;
    StateRoutine _getUp;
    Engine::RoutineHandle _getUpAnimation;
    // What to face; empty without a living target.
    Engine::Ref<Engine::Transform> _targetTr;
};

} // namespace Rampart::Combat::Skydivers
