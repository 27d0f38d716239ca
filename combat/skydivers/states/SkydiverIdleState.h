#pragma once
// `SkydiverIdleState`: sinking (or standing) with nothing to shoot at. The detector
// looks out while the state lasts; as soon as it holds a living target the skydiver
// attacks.

#include "combat/skydivers/states/State.h"

namespace Rampart::Core::Animation {
class UnitAnimatorController;
}
namespace Rampart::Combat::Props {
class EnemyDetector;
}

namespace Rampart::Combat::Skydivers {

class SkydiverStateManager;

class SkydiverIdleState : public ::Core::Actors::Runtime::States::State {
public:
    SkydiverIdleState(Core::Animation::UnitAnimatorController& animator, Props::EnemyDetector& enemyDetector,
                      SkydiverStateManager& stateManager)
        : _animator(animator), _enemyDetector(enemyDetector), _stateManager(stateManager) {}

    // Plays "ParashuteIdle", switches the detector on and lets it look at once.
    void EnterState() override;
    // Switches the detector off.
    void ExitState() override;
    // Attack once the detector holds a living target.
    void Tick() override;

private:
    Core::Animation::UnitAnimatorController& _animator;
    Props::EnemyDetector& _enemyDetector;
    SkydiverStateManager& _stateManager;
};

} // namespace Rampart::Combat::Skydivers
