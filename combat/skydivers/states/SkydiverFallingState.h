#pragma once
// `SkydiverFallingState`: the last parachute is gone. Above the battle field's
// SafeHeight the fall kills the skydiver at once; at or below it the skydiver drops
// straight down at FallingSpeed to the ground (height 0) and gets up.
//
// The ground checker is switched off for the fall: the landing under parachutes (which
// keeps the state) must not also fire for a skydiver that falls to the ground.

#include "combat/skydivers/states/State.h"
#include "combat/skydivers/states/StateRoutine.h"
#include "engine/json/Field.h"

#include <tuple>

namespace Engine {
class Transform;
}
namespace Rampart::Core::Animation {
class UnitAnimatorController;
}
namespace Rampart::Combat::Damage {
class DamageableLight;
}
namespace Rampart::Combat::Movement {
class DirectMovementBehaviour;
}
namespace Rampart::Combat::Props {
class GroundChecker;
}

namespace Rampart::Combat::Skydivers {

class SkydiverStateManager;

class SkydiverFallingState : public ::Core::Actors::Runtime::States::State {
public:
    // The free fall, set in the editor on the skydiver.
    struct Settings {
        // World units per second.
        float FallingSpeed = 3.0f;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("FallingSpeed", &Settings::FallingSpeed));
        }
    };

    SkydiverFallingState(const Settings& settings, Engine::Transform& skydiver,
                         Damage::DamageableLight& damageable, Movement::DirectMovementBehaviour& movement,
                         Core::Animation::UnitAnimatorController& animator,
                         SkydiverStateManager& stateManager, Props::GroundChecker& groundChecker)
        : _settings(settings), _skydiver(skydiver), _damageable(damageable), _movement(movement),
          _animator(animator), _stateManager(stateManager), _groundChecker(groundChecker) {}

    void EnterState() override;
    void ExitState() override;

private:
    // Straight down to (x, 0, z), then GetUp; within 0.1 of it already, GetUp at once.
    Engine::Routine PlayFlying(Engine::CancellationToken token);

    const Settings& _settings;
    Engine::Transform& _skydiver;
    Damage::DamageableLight& _damageable;
    Movement::DirectMovementBehaviour& _movement;
    Core::Animation::UnitAnimatorController& _animator;
    SkydiverStateManager& _stateManager;
    Props::GroundChecker& _groundChecker;
    StateRoutine _fall;
};

} // namespace Rampart::Combat::Skydivers
