#pragma once
// `CanAttack`: a transition condition for a scene-wired state machine: the skydiver's
// detector holds a living target (a dead or destroyed one counts as none).

#include "core/statemachine/StateTransitionCondition.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Props {
class EnemyDetector;
}

namespace Rampart::Combat::Skydivers {

class CanAttack : public Misc::StateMachines::StateTransitionCondition {
public:
    // Set in the editor.
    Engine::Ref<Props::EnemyDetector> _enemyDetector;

    // False without a detector.
    bool IsMet() override;

    std::string TypeName() const override { return "CanAttack"; }
};

} // namespace Rampart::Combat::Skydivers
