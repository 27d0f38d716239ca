#pragma once
// `StateTransitionCondition`: a scene component that one or more transitions ask whether
// they may fire.

#include "engine/objects/Behaviour.h"

namespace Misc::StateMachines {

class StateTransitionCondition : public Engine::Behaviour {
public:
    virtual bool IsMet() = 0;
};

} // namespace Misc::StateMachines
