#pragma once
// `HasParachutes`: a transition condition for a scene-wired state machine: the skydiver
// still hangs under a parachute.

#include "core/statemachine/StateTransitionCondition.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::Combat::Skydivers {

class Skydiver;

class HasParachutes : public Misc::StateMachines::StateTransitionCondition {
public:
    // Set in the editor.
    Engine::Ref<Skydiver> _skydiver;

    // False without a skydiver.
    bool IsMet() override;

    std::string TypeName() const override { return "HasParachutes"; }
};

} // namespace Rampart::Combat::Skydivers
